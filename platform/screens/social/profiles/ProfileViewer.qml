import Kit

Stage {
    blocking: true
    scrim: Theme.faded(Theme.sunken, 0.94)

    Avatar { objectName: "photo"; size: 920; radius: Theme.radius * 1.5; anchors.centerIn: parent }
    Spinner { objectName: "loading"; size: Theme.avatarSize; anchors.centerIn: parent }
    IconButton { objectName: "close"; name: "close"; filled: true; anchors { top: parent.top; right: parent.right; margins: Theme.m } }
}
