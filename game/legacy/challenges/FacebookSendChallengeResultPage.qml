import Kit
import ".."
import "../../menus/framework"

MenuPage {
    overlays: Popup {
        objectName: "confirmation"
        visible: false

        Title { text: "Send this challenge?"; centered: true }
        Heading { objectName: "yourScore"; size: 32; centered: true; color: Theme.primary }
        ButtonRow {
            spacing: Theme.m

            Button { objectName: "no"; text: "Race again" }
            PrimaryButton { objectName: "yes"; text: "Send" }
        }
    }

    HBox {
        spacing: Theme.l

        ChallengeSide { objectName: "sender" }
        VBox {
            spacing: Theme.m

            Display { objectName: "versus"; text: "VS"; centered: true; color: Theme.muted }
            Title { objectName: "status"; size: 48; centered: true; color: Theme.primary }
            Body { objectName: "unsaved"; text: "The result could not be saved."; centered: true; color: Theme.danger; visible: false }
            PrimaryButton { objectName: "retry"; glyph: "refresh"; text: "Try again"; visible: false }
            ShareButtons { objectName: "brag" }
        }
        ChallengeSide { objectName: "acceptor"; tone: Theme.accent }
    }
}
