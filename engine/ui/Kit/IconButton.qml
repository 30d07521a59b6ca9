import QtQuick

// A round button with the glyph `name`. Its image is "<name>/icon".
Pressable {
    id: button

    property alias name: icon.name
    property bool filled: false
    property color color: filled ? Theme.raised : "transparent"
    property color textColor: Theme.text
    property int size: Theme.game ? Theme.controlHeight : 112

    implicitWidth: size
    implicitHeight: size
    radius: Theme.game ? Theme.controlRadius : width / 2
    opacity: enabled ? 1 : 0.4

    background: Plate {
        radius: button.radius
        color: button.hovered || button.down ? Qt.tint(button.color, "#1fffffff") : button.color
        border { width: Theme.game && button.filled ? Theme.stroke : 0; color: Qt.lighter(button.color, 1.35) }
    }

    Icon { id: icon; objectName: "icon"; anchors.centerIn: parent; size: button.size * 0.56; color: button.textColor }
}
