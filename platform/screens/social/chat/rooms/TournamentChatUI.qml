import Kit

GroupChatPage {
    key: "chat_room"
    above: Card {
        padding: Theme.s

        HBox {
            Picture { name: "trophy" }
            Label { objectName: "tournament"; bold: true; color: Theme.gold; Layout.fillWidth: true }
        }
    }
    // Both closed states read as a heading under an emblem.
    component Closed: VBox {
        anchors.centerIn: parent
        width: 0.8 * parent.width
        spacing: Theme.m
    }

    instead: [
        Closed {
            objectName: "ended"

            Emblem { name: "flag"; tint: Theme.muted }
            Title { key: "trn_ended"; centered: true }
        },
        Closed {
            objectName: "locked"

            Emblem { name: "lock"; tint: Theme.gold }
            Title { key: "chat_locked_header"; centered: true }
            Body { key: "chat_locked_desc"; centered: true }
        }
    ]
}
