import Kit
import "../../shell"

Stage {
    sortOrder: 20

    RacePopup {
        objectName: "result"
        arrives: false  // its handler fades it in
        title: "Race over"
        panelWidth: 740

        VBox {
            spacing: 0

            Caption { text: "SCORE"; bold: true; centered: true; font.letterSpacing: 6 }
            ShadowText { objectName: "score"; size: 104; centered: true; color: Theme.gold }
        }
        HBox {
            spacing: Theme.m

            ResultFigure { objectName: "distance"; caption: "Distance"; picture: "shell/flag" }
            ResultFigure { objectName: "coins"; caption: "Coins"; picture: "coin" }
            ResultFigure { objectName: "bonus"; caption: "Bonus"; picture: "star" }
        }
        VBox {
            objectName: "buttons"
            spacing: Theme.m
            Layout.topMargin: Theme.s

            ButtonRow {
                spacing: Theme.m

                Button { objectName: "home"; text: "Home"; glyph: "home" }
                Button { objectName: "upgrade"; text: "Upgrade"; glyph: "build" }
                PrimaryButton { objectName: "restart"; text: "Restart"; glyph: "replay"; hotkey: Qt.Key_Return }
            }
            Slot { objectName: "share" }
            // No network takes a posted score.
            Button { objectName: "post"; visible: false; text: selected ? "Posted" : "Share" }
        }
        VBox {
            objectName: "submitting"
            Layout.topMargin: Theme.s

            Label { text: "Sending your score to the contest"; bold: true; centered: true }
            ProgressBar { objectName: "timer"; color: Theme.success; implicitHeight: 22 }
        }
    }
    RacePopup {
        id: saveMe
        objectName: "saveMe"

        property bool isOwned: false

        title: "Keep going?"
        tint: Theme.success
        panelWidth: 500

        Icon { name: "favorite"; size: 96; color: Theme.danger; Layout.alignment: Qt.AlignHCenter }
        ProgressBar { objectName: "timer"; color: Theme.success; implicitHeight: 22 }
        PrimaryButton { objectName: "save"; text: saveMe.isOwned ? "Use a SaveMe" : "Save me for 1 gem"; hotkey: Qt.Key_Return }
        // The balance, not a price: one save-me costs one gem.
        HBox {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false

            Caption { text: "Your gems" }
            Amount { objectName: "gems"; currency: "gem"; size: 22 }
        }
    }
    Question { objectName: "buyGems"; title: "Out of gems"; text: "A SaveMe costs one gem. Would you like to get more?" }
    Question { objectName: "sensitivity"; arrives: false; title: "Hard to steer?"; text: "You can change the steering sensitivity in the options. Go there now?" }
}
