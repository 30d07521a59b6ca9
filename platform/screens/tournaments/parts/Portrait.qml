import Kit

// A player's picture with its spinner, the pro badge and the online dot.
Pressable {
    id: portrait

    property int size: Theme.avatarSize
    property color ring: "transparent"

    implicitWidth: size
    implicitHeight: size
    radius: size / 2

    Rectangle { anchors { fill: parent; margins: -6 } radius: width / 2; color: portrait.ring }
    Avatar { objectName: "picture"; size: portrait.size }
    Spinner { objectName: "pictureLoading"; anchors.centerIn: parent; size: portrait.size / 2; visible: false }
    Picture {
        objectName: "pro"
        name: "star"
        size: portrait.size * 0.36
        visible: false
        anchors { top: parent.top; left: parent.left; margins: -4 }
    }
    Rectangle {
        objectName: "online"
        width: portrait.size * 0.24
        height: width
        radius: width / 2
        color: Theme.success
        border { width: 4; color: Theme.surface }
        visible: false
        anchors { top: parent.top; right: parent.right }
    }
}
