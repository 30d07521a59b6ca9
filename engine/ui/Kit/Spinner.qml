import QtQuick
import QtQuick.Layouts

// Turns by itself for as long as it is visible.
Item {
    id: spinner

    property int size: Theme.avatarSize * 0.75
    property alias color: arc.color

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Picture {
        id: arc
        anchors.fill: parent
        name: "spinner"
        color: Theme.accent
        NumberAnimation on rotation { from: 0; to: 360; duration: 667; loops: Animation.Infinite; running: spinner.visible }
    }
}
