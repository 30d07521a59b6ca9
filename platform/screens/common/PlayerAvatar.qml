import Kit

// A player's round "photo", with the spinner "photoLoading" and the dot "online".
Item {
    id: avatar

    property int size: Theme.avatarSize
    // The surface that it lies on, which rims the dot.
    property color ground: Theme.surface

    implicitWidth: size
    implicitHeight: size

    Avatar { objectName: "photo"; size: avatar.size }
    Spinner { objectName: "photoLoading"; visible: false; size: avatar.size * 0.5; anchors.centerIn: parent }
    Rectangle {
        objectName: "online"
        visible: false
        anchors { right: parent.right; bottom: parent.bottom }
        width: 36
        height: width
        radius: width / 2
        color: Theme.success
        border { width: 2 * Theme.stroke; color: avatar.ground }
    }
}
