import Kit

// A key of the keyboard, by its `text` or `glyph`.
Rectangle {
    property alias text: label.text
    property alias glyph: icon.name

    implicitWidth: Math.max(30, label.implicitWidth + Theme.m)
    implicitHeight: 28
    radius: Theme.xs + 1
    color: Theme.paper
    border { width: Theme.stroke; color: Theme.muted }

    Label { id: label; anchors.centerIn: parent; size: 14; bold: true; font.italic: false; color: Theme.ink }
    Icon { id: icon; anchors.centerIn: parent; size: 20; color: Theme.ink }
}
