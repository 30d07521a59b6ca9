import QtQuick
import QtQuick.Layouts

// A caption with an on/off switch at the right. The controller binds it as a toggle.
Pressable {
    id: toggle

    checkable: true
    implicitWidth: implicitContentWidth + rightPadding
    implicitHeight: Theme.compactHeight
    rightPadding: track.width + (text ? Theme.s : 0)
    opacity: enabled ? 1 : 0.5
    Layout.fillWidth: parent instanceof ColumnLayout

    contentItem: Label { text: toggle.text; bold: Theme.game }
    indicator: Plate {
        id: track
        x: toggle.width - width
        y: (toggle.height - height) / 2
        width: height * 1.9
        height: Theme.iconSize * 1.1
        radius: Theme.game ? Theme.controlRadius : height / 2
        color: Qt.lighter(toggle.checked ? Theme.primary : Theme.line, toggle.hovered ? 1.15 : 1)

        Rectangle {
            x: toggle.checked ? track.width - width - y : y
            y: track.height * 0.12
            width: height
            height: track.height - 2 * y
            radius: track.radius * height / track.height
            antialiasing: true
            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
