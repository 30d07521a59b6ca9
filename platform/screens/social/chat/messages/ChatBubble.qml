import Kit

// What a player wrote is plain text, clipped to its own place; badges are pictures, so that no text can pass for one.
Item {
    id: message

    // The row's width.
    property real room: 0
    property bool own: false
    property bool hasSender: false
    property bool official: false
    property bool personal: false
    // Another player's bubble stands clear of the sender's picture, or of the edge in a conversation; one's own keeps
    // off the right edge.
    readonly property real indent: own ? 0 : personal ? 47 : 140
    readonly property real widest: 0.7 * room

    implicitHeight: bubble.y + bubble.height
    Layout.fillWidth: true

    Item {
        visible: message.hasSender

        Pressable {
            id: sender
            objectName: "sender"
            width: 96
            height: width
            radius: width / 2
            Accessible.name: name.text

            Avatar { objectName: "photo"; size: sender.width }
            Spinner { objectName: "photoLoading"; visible: false; size: sender.width / 2; degreesPerSecond: 270 / 0.35; anchors.centerIn: parent }
        }
        Rectangle {
            id: badge
            x: message.indent
            width: name.x + name.width + Theme.s
            height: 48
            radius: height / 2
            color: message.official ? bubble.color : "transparent"
            clip: true

            Icon { x: 14; y: 7; size: 34; name: "verified_user"; color: Theme.ink; visible: message.official }
            Caption {
                id: name
                objectName: "name"
                x: message.official ? 56 : Theme.xs
                width: Math.min(implicitWidth, 0.6 * message.room)
                height: parent.height
                bold: true
                maximumLineCount: 1
            }
        }
        Icon { objectName: "pro"; x: badge.x + badge.width; y: 6; size: 36; name: "stars"; color: Theme.gold }
    }
    Pressable {
        id: bubble

        property color color: Theme.paper
        // The time stands beside a short text, and under a long one.
        readonly property bool isShort: body.lineCount <= 1 && body.implicitWidth + time.width + 3 * Theme.m < message.widest

        objectName: "bubble"
        x: message.own ? message.width - width - 30 : message.indent
        y: message.hasSender ? badge.height + 6 : 0
        width: (isShort ? body.width + Theme.s + time.width : Math.max(body.width, time.width)) + 2 * Theme.m
        height: body.height + 2 * Theme.s + (isShort ? 0 : time.height)
        radius: Theme.radius
        Accessible.name: body.text

        background: Rectangle {
            radius: bubble.radius
            color: bubble.color

            // The corner that points at the writer.
            Rectangle {
                x: message.own ? parent.width - width : 0
                y: message.own ? parent.height - height : 0
                width: bubble.radius
                height: width
                radius: 6
                color: bubble.color
            }
        }

        Body {
            id: body
            objectName: "text"
            x: Theme.m
            y: Theme.s
            width: Math.min(implicitWidth, message.widest - 2 * Theme.m)
            lineHeight: 1
            clip: true
        }
        Label {
            id: time
            objectName: "time"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.m; bottomMargin: 16 }
            size: 26
            color: Theme.faded(Theme.ink, 0.6)
        }
    }
}
