import Kit

// 150 units high: the main menu keeps that much of its top free. The balances sit low enough in it to leave the top
// edge's badge, the play-money mark of the sandbox, clear.
Stage {
    component Balance: Rectangle {
        property alias currency: count.currency
        property alias canAdd: add.visible

        implicitWidth: row.implicitWidth + 2 * row.x
        implicitHeight: 92
        radius: height / 2
        color: Theme.sunken
        border { width: Theme.stroke; color: Theme.line }

        HBox {
            id: row
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.xs

            Amount { id: count; objectName: "count"; size: Theme.bodySize; Layout.rightMargin: Theme.xs }
            IconButton { id: add; objectName: "add"; name: "add"; size: 66; color: Theme.primary; textColor: Theme.ink }
        }
    }

    HBox {
        x: Theme.m
        y: 28
        width: parent.width - x - Theme.s
        height: 122
        spacing: 14

        Balance { objectName: "cash"; currency: "cash" }
        Balance { objectName: "tokens"; currency: "token" }
        Balance { objectName: "tickets"; currency: "ticket"; canAdd: false }
        Caption { key: "english"; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
        IconButton {
            objectName: "chat"
            name: "forum"
            size: 100
            filled: true
            Accessible.name: "Chat"

            Badge { objectName: "unread"; visible: false; anchors { top: parent.top; right: parent.right; margins: 4 } }
            Icon {
                objectName: "challenge"
                name: "flash_on"
                size: 46
                color: Theme.gold
                visible: false
                anchors { bottom: parent.bottom; left: parent.left; margins: -6 }
            }
        }
    }
}
