import Kit

// A glyph over its caption; several share a row equally.
CardButton {
    id: button

    property alias glyph: icon.name

    padding: Theme.s
    spacing: Theme.xs
    radius: Theme.controlRadius
    opacity: enabled ? 1 : 0.4
    Layout.preferredWidth: 1

    Icon { id: icon; color: Theme.accent; Layout.alignment: Qt.AlignCenter }
    Caption { text: button.text; color: Theme.text; centered: true }
}
