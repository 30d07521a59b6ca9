import Kit
import "../../menus/framework"

MenuPage {
    HBox {
        spacing: Theme.xl + Theme.l

        ChallengeSide { objectName: "sender" }
        VBox {
            spacing: Theme.l

            Display { text: "VS"; size: 110; centered: true }
            PrimaryButton { objectName: "race"; glyph: "play_arrow"; text: "Race"; implicitHeight: 72; size: 32 }
        }
        ChallengeSide { objectName: "acceptor"; tone: Theme.accent }
    }
}
