import QtQuick
import QtQuick.Layouts

// Turns by itself for as long as it is visible. Hidden, it stops where it is; shown again, it carries on from there.
Item {
    id: spinner

    property int size: Theme.avatarSize * 0.75
    property alias color: arc.color
    property real degreesPerSecond: 540
    // A positive turn about the view axis, as everywhere in the interface, is counterclockwise on screen; the game's
    // own markers turn the other way, about the backward axis.
    property bool clockwise: false
    readonly property real angle: arc.rotation

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Picture {
        id: arc

        property real resumeAt: 0  // degrees, where the last turn stopped

        anchors.fill: parent
        name: "spinner"
        color: Theme.accent
        NumberAnimation on rotation {
            from: arc.resumeAt
            to: arc.resumeAt + (spinner.clockwise ? 360 : -360)
            duration: 360000 / spinner.degreesPerSecond
            loops: Animation.Infinite
            running: spinner.visible
            onStopped: arc.resumeAt = arc.rotation % 360
        }
    }
}
