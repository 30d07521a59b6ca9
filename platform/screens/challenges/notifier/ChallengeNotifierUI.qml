import Kit

Stage {
    clip: true

    // It rests just above the screen.
    Item {
        objectName: "banner"
        y: -height
        width: parent.width
        height: card.height + Theme.m

        MouseArea { anchors.fill: card }  // a tap on the card must not reach the screen below
        Card {
            id: card
            x: Theme.m
            y: Theme.m
            width: parent.width - 2 * x
            spacing: Theme.m
            color: Theme.raised
            border.color: Theme.gold

            HBox {
                spacing: Theme.m
                Avatar { objectName: "photo"; size: 148 }
                VBox {
                    spacing: 0
                    Heading { objectName: "name" }
                    Caption { key: "notif_challenged_you" }
                    Label { objectName: "game"; bold: true; color: Theme.gold }
                }
                IconButton { objectName: "close"; name: "close"; size: 88; Layout.alignment: Qt.AlignTop }
            }
            ButtonRow {
                Button { objectName: "decline"; color: Theme.surface; implicitHeight: 108 }
                PrimaryButton { objectName: "accept"; key: "notif_accept"; implicitHeight: 108 }
            }
        }
    }
}
