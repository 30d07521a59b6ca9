import QtQuick
import QtQuick.Layouts

// The bar of NavButtons along the bottom of a screen.
Rectangle {
    default property alias content: row.data

    implicitHeight: Theme.controlHeight + Theme.l
    color: Theme.surface
    Layout.fillWidth: true

    Divider { width: parent.width }
    HBox { id: row; anchors.fill: parent; spacing: 0 }
}
