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
    instead: [
        EmptyState { objectName: "ended"; anchors.fill: parent; glyph: "flag"; key: "trn_ended" },
        VBox {
            objectName: "locked"
            anchors.centerIn: parent
            width: 0.8 * parent.width
            spacing: Theme.m

            Emblem { name: "lock"; tint: Theme.gold }
            Title { key: "chat_locked_header"; centered: true }
            Body { key: "chat_locked_desc"; centered: true }
        }
    ]
}
