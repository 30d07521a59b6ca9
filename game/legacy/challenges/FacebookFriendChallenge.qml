import Kit
import ".."
import "../../menus/framework"

// Too tall for the title strip, so it brings its own panels.
MenuPage {
    component Total: Label {
        size: 18
        bold: true
        centered: true
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    overlays: [
        VBox {
            anchors { centerIn: parent; verticalCenterOffset: Theme.xl + Theme.s }
            width: 1208
            spacing: Theme.m

            HBox {
                spacing: Theme.m

                ChallengeList { objectName: "send"; heading: "CHALLENGE A FRIEND" }
                ChallengeList { objectName: "accept"; heading: "YOUR TURN"; tone: Theme.accent; emptyText: "No challenges received." }
            }
            Card {
                objectName: "totals"

                HBox {
                    Total { objectName: "won"; color: Theme.success }
                    Total { objectName: "lost" }
                    Total { objectName: "sent"; color: Theme.accent }
                }
            }
        },
        Popup {
            objectName: "historyAlert"
            visible: false

            Caption { text: "YOUR RECORD AGAINST"; bold: true; centered: true; color: Theme.accent }
            Title { objectName: "friend"; centered: true; maximumLineCount: 2 }
            Heading { objectName: "won"; centered: true; color: Theme.success }
            Heading { objectName: "lost"; centered: true; color: Theme.muted }
            ShareButtons { objectName: "brag" }
            PrimaryButton { objectName: "ok"; text: "OK"; hotkey: Qt.Key_Return }
        },
        Popup {
            objectName: "unreachable"
            visible: false

            Icon { name: "cloud_off"; size: 72; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
            Title { text: "No friends to show"; centered: true }
            Body { objectName: "text"; centered: true; color: Theme.muted }
            PrimaryButton { objectName: "ok"; text: "OK"; hotkey: Qt.Key_Return }
        },
        Popup {
            objectName: "loginNotice"
            visible: false

            Icon { name: "people"; size: 72; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
            Title { text: "Challenge your friends"; centered: true }
            Body { text: "Log in with Facebook to set a score for them to beat."; centered: true; color: Theme.muted }
            PrimaryButton { objectName: "login"; text: "Log in"; hotkey: Qt.Key_Return }
        }
    ]
}
