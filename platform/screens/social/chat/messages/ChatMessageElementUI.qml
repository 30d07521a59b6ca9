import Kit

// A cell of a chat. At most one of "message", "line", "card" and "loadingRow" shows.
Item {
    id: row

    implicitHeight: column.implicitHeight

    VBox {
        id: column
        width: row.width

        Tag {
            id: date

            // -1, 0 or 1: in a conversation the header leans towards the side of the message below it.
            property real lean: 0

            objectName: "date"
            visible: false
            tint: Theme.muted
            Layout.alignment: Qt.AlignHCenter
            transform: Translate { x: 0.07 * date.lean * date.width }
        }
        ChatBubble { objectName: "message"; visible: false; room: row.width }
        Item {
            id: line

            property alias text: event.text
            property bool like: false
            // In a conversation the line stands in the middle, clear of the next message; in a room it keeps to the
            // right, as one's own messages do.
            property bool centred: true
            readonly property string widgetKind: "label"

            objectName: "line"
            visible: false
            implicitHeight: pill.height + (centred ? 53 : 0)
            Layout.fillWidth: true

            Rectangle {
                id: pill
                objectName: "pill"
                x: line.centred ? (line.width - width) / 2 : line.width - width - 30
                width: event.x + event.width + Theme.m
                height: event.height + 2 * Theme.s
                radius: Theme.controlRadius
                color: Theme.surface
                clip: true

                Icon {
                    x: Theme.m
                    anchors.verticalCenter: parent.verticalCenter
                    size: 40
                    name: line.like ? "favorite" : "flash_on"
                    color: line.like ? Theme.danger : Theme.gold
                }
                Body {
                    id: event
                    x: 88
                    y: Theme.s
                    width: Math.min(implicitWidth, 0.75 * row.width)
                    size: Theme.captionSize
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }
        Slot { objectName: "card"; visible: false; Layout.fillHeight: false }
        Item {
            objectName: "loadingRow"
            visible: false
            implicitHeight: 2 * Theme.avatarSize
            Layout.fillWidth: true

            Spinner { anchors.centerIn: parent; size: Theme.iconSize; degreesPerSecond: 270 / 0.35 }
        }
    }
}
