import QtQuick
import QtQuick.Layouts

// A part of a screen with its children in a column from the top: a tab, a step, the root of an embedded view.
Item {
    id: pane

    property int padding: Theme.m
    property alias spacing: body.spacing
    property alias overlays: overlays.data
    default property alias content: body.data
    readonly property Item container: body

    implicitHeight: body.implicitHeight + 2 * padding
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors { fill: parent; margins: pane.padding }
        spacing: 0

        // Spare height is shared in proportion, so a body of at least 1 takes all that its children can use.
        VBox { id: body; spacing: Theme.m; Layout.fillHeight: true; Layout.minimumHeight: 1 }
        Spacer {}
    }
    Item { id: overlays; anchors.fill: parent }
}
