import QtQuick
import QtQuick.Layouts

// The track around a row of Tab buttons.
Rectangle {
    default property alias content: row.data
    readonly property Item container: row

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * row.anchors.margins
    radius: Theme.controlRadius
    color: Theme.game ? "transparent" : Theme.sunken
    Layout.fillWidth: true

    ButtonRow { id: row; anchors { fill: parent; margins: Theme.game ? 0 : Theme.xs } spacing: Theme.xs }
}
