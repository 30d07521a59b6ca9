import Kit
import "../framework"

MenuPage {
    HBox {
        spacing: Theme.xl
        Layout.fillHeight: true

        VBox {
            spacing: Theme.m
            Layout.fillWidth: false
            Layout.preferredWidth: 380

            Display { text: "WAKE BLITZ"; size: 54; color: Theme.primary }
            Heading { objectName: "version"; color: Theme.muted }
            Button { objectName: "policies"; glyph: "policy"; text: "Privacy policy" }
        }
        Roll {
            Body {
                objectName: "about"
                size: 22
                lineHeight: 1.2
                text: "One jet ski, one canal town, and no finish line.\n\n"
                    + "Thread between boats and barrels, jump the ramps, and stay ahead of the police and their "
                    + "helicopter. The further you ride, the faster it gets.\n\n"
                    + "Spend your coins on power-ups, beat the clock on twenty escape tracks, or enter a contest "
                    + "and race other players for the top of the table."
            }
        }
    }
}
