import QtQuick
import QtQuick.Layouts

// Turns by itself for as long as it is visible.
Item {
    id: spinner

    property int size: Theme.avatarSize * 0.75
    property alias color: arc.color
    property real degreesPerSecond: 540

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Picture {
        id: arc
        anchors.fill: parent
        name: "spinner"
        color: Theme.accent
        NumberAnimation on rotation { from: 0; to: 360; duration: 360000 / spinner.degreesPerSecond; loops: Animation.Infinite; running: spinner.visible }
    }
}
