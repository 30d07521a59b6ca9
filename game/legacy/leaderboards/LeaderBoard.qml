import Kit
import "../../menus/framework"

MenuPage {
    component BoardTab: Tab {
        implicitHeight: 64
        size: Theme.headingSize
        Layout.leftMargin: Theme.s
        Layout.rightMargin: Theme.m
    }

    HBox {
        spacing: Theme.l
        Layout.fillHeight: true

        VBox {
            spacing: 10
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: 380

            BoardTab { objectName: "friends"; glyph: "people"; text: "Friends"; Layout.topMargin: 3 }
            BoardTab { objectName: "daily"; glyph: "today"; text: "Today" }
            BoardTab { objectName: "global"; glyph: "public"; text: "All time" }
            Spacer {}
            Caption { text: "YOUR BEST OF ALL TIME"; bold: true; color: Theme.accent; visible: myScore.visible; Layout.leftMargin: Theme.m }
            LeaderBoardUserRankView { id: myScore; objectName: "myScore"; own: true; visible: false }
        }
        Slot {
            Layout.preferredHeight: 360

            Slot {
                objectName: "board"

                // Behind the rows, as tall as the list that the page last measured.
                Item {
                    clip: true

                    Plate { objectName: "colliderbg"; y: -rows.contentY; width: parent.width; height: 0; color: Theme.sunken }
                }
                ScrollView { id: rows; objectName: "rows"; spacing: 0 }
                EmptyState { objectName: "empty"; glyph: "emoji_events"; text: "No scores to show yet."; visible: false }
                Item {
                    objectName: "loading"

                    Spinner { objectName: "turning"; anchors.centerIn: parent; degreesPerSecond: 200; clockwise: true }
                }
            }
            Card {
                objectName: "fbHelper"
                padding: Theme.xl
                spacing: Theme.m
                visible: false

                Spacer {}
                Icon { name: "people"; size: 72; color: Theme.accent; Layout.alignment: Qt.AlignHCenter }
                Title { text: "Who rides fastest?"; centered: true }
                Body { objectName: "hint"; text: "Log in to compare your best score with your friends'."; centered: true; color: Theme.muted }
                PrimaryButton { objectName: "login"; text: "Log in with Facebook"; Layout.fillWidth: false; Layout.alignment: Qt.AlignHCenter }
                Spacer {}
            }
        }
    }
}
