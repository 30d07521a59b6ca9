import QtQuick
import QtQuick.Layouts

// A glyph over a caption; lit while `selected`. Children are centred where the glyph is.
Pressable {
    id: button

    property alias glyph: icon.name
    default property alias content: pill.data
    // Hovering only lifts the grey a little: a pointer left resting on a tab must not make it look current.
    readonly property color tone: selected ? Theme.primary : hovered ? Qt.lighter(Theme.muted, 1.15) : Theme.muted

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Rectangle {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.s
        width: Theme.iconSize * 2.3
        height: Theme.iconSize * 1.35
        radius: height / 2
        color: Theme.faded(Theme.primary, button.selected ? 0.16 : 0)

        Icon { id: icon; anchors.centerIn: parent; color: button.tone }
    }
    Caption {
        anchors { left: parent.left; right: parent.right; top: pill.bottom; topMargin: Theme.xs }
        text: button.text
        size: Theme.captionSize * 0.92
        centered: true
        bold: button.selected
        color: button.tone
    }
}
