import Kit

// Looks like a field, and opens a picker for the value that is its text.
Pressable {
    id: picker

    property alias glyph: icon.name
    property bool invalid: false

    implicitHeight: Theme.controlHeight
    leftPadding: Theme.m
    rightPadding: Theme.m + Theme.iconSize
    Layout.fillWidth: true

    background: FieldFrame { focused: picker.hovered; invalid: picker.invalid }
    // A long state's name shrinks to fit its half of the row before it is cut.
    contentItem: Label {
        text: picker.text
        size: Theme.bodySize * 1.08
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(Theme.bodySize * 0.7)
        color: picker.invalid ? Theme.danger : Theme.text
    }
    indicator: Icon {
        id: icon
        x: picker.width - width - Theme.s
        y: (picker.height - height) / 2
        name: "expand_more"
        color: Theme.muted
    }
}
