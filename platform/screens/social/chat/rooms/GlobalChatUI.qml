import Kit

GroupChatPage {
    key: "gbl_chat_room"
    above: CardButton {
        id: strip

        property bool several: false

        objectName: "announcement"
        visible: false
        verticalPadding: Theme.s

        HBox {
            spacing: Theme.m

            Rectangle {
                implicitWidth: Theme.compactHeight
                implicitHeight: implicitWidth
                radius: width / 2
                color: Theme.violet

                Icon { objectName: "microphone"; anchors.centerIn: parent; name: "mic"; size: 48; color: "white" }
            }
            VBox {
                spacing: 0
                Layout.fillWidth: true

                Caption { key: "announcement"; bold: true; color: Theme.violet }
                Caption { id: latest; objectName: "latest"; color: Theme.text; maximumLineCount: 1 }
            }
            Caption {
                key: "announce_more"
                visible: strip.several || latest.truncated
                bold: true
                color: Theme.accent
            }
        }
    }
}
