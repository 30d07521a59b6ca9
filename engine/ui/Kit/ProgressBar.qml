import QtQuick
import QtQuick.Layouts

// A bar filled from the left, by `fill` from 0 to 1.
Item {
    id: bar

    property real fill: 0
    property color color: Theme.primary
    property alias trackColor: track.color
    readonly property string widgetKind: "bar"

    implicitWidth: 4 * Theme.xl
    implicitHeight: Theme.game ? 16 : 18
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar

    Plate {
        id: track
        anchors.fill: parent
        radius: Theme.game ? 3 : height / 2
        color: Theme.game ? Theme.sunken : Theme.faded(Theme.muted, 0.2)

        Rectangle {
            width: parent.width * Math.min(1, bar.fill)
            height: parent.height
            radius: track.radius
            color: bar.color
            visible: bar.fill > 0
            antialiasing: true
        }
    }
}
