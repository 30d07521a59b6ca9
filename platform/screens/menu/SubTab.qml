import Kit

// A Tab with a badge of that name in its corner.
Tab {
    property alias badge: mark.objectName

    Badge { id: mark; visible: false; anchors { top: parent.top; right: parent.right; margins: text ? -Theme.xs : Theme.xs } }
}
