import Kit
import "../../common"

Page {
    key: "tasks_header"
    footer: PromoBanner { objectName: "promo" }

    RichLabel { objectName: "balance"; centered: true }
    ScrollView {
        objectName: "page"

        Card {
            color: Qt.tint(Theme.surface, Theme.faded(Theme.accent, 0.16))
            padding: Theme.l
            spacing: Theme.m

            HBox {
                spacing: Theme.m

                Picture { name: "token"; size: Theme.avatarSize * 1.1 }
                VBox {
                    spacing: Theme.xs / 2

                    Heading { objectName: "tokensTitle"; key: "free_tkn_header" }
                    Body { key: "free_tkn_hint"; size: Theme.captionSize }
                }
                Display { objectName: "tokensCount"; color: Theme.gold }
            }
            GoldButton { objectName: "claimTokens"; key: "claim" }
            VBox {
                objectName: "timer"

                KeyValue { objectName: "timeLeft"; key: "free_tkn_next"; Layout.topMargin: Theme.m }
                ProgressBar { objectName: "timerBar"; color: Theme.gold; Layout.bottomMargin: Theme.s }
            }
        }
        CardButton {
            objectName: "video"
            visible: false

            HBox {
                spacing: Theme.m

                Emblem { name: "play_arrow"; tint: Theme.violet; size: 104 }
                Label { objectName: "videoTitle"; bold: true; Layout.fillWidth: true }
            }
        }
        Body { key: "tasks_desc"; bold: true; color: Theme.text; leftPadding: Theme.xs }
        Spinner { objectName: "loading"; Layout.margins: Theme.xl }
        EmptyState { objectName: "noTasks"; key: "tasks_none"; glyph: "done_all"; implicitHeight: 520; Layout.fillHeight: false }
        VBox { objectName: "tasks" }
        LinkButton { objectName: "expand"; visible: false; glyph: selected ? "expand_less" : "expand_more"; Layout.alignment: Qt.AlignHCenter }
    }
}
