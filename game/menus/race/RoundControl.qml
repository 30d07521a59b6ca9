import Kit

// A round button that is held rather than tapped, with the key that also presses it on its rim.
Pressable {
    id: control

    property alias glyph: icon.name
    property alias keyText: cap.text
    property alias keyGlyph: cap.glyph
    property color color: Theme.accent
    property int size: 132

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    focusPolicy: Qt.NoFocus
    background: Rectangle {
        radius: control.radius
        color: control.down ? Theme.faded(control.color, 0.6) : Theme.faded(Theme.background, 0.75)
        border { width: Theme.xs; color: control.enabled ? control.color : Theme.line }
    }

    Icon { id: icon; anchors.centerIn: parent; size: control.size * 0.56 }
    KeyCap { id: cap; z: 1; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -Theme.xs } }
}
