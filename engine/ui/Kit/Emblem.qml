import QtQuick
import QtQuick.Layouts

// A glyph on a tinted disc: the head of a pop-up, or (with a smaller `size`) the start of a row.
Rectangle {
    property alias name: icon.name
    property color tint: Theme.accent
    property int size: Theme.avatarSize * 1.5

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: Theme.faded(tint, 0.16)
    Layout.alignment: Qt.AlignCenter

    Icon { id: icon; anchors.centerIn: parent; size: parent.width * 0.54; color: parent.tint }
}
