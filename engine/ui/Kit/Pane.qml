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

    VBox {
        id: body
        x: pane.padding
        y: pane.padding
        width: pane.width - 2 * pane.padding
        // No higher than its children can use, or the layout would spread them out.
        height: Math.min(pane.height - 2 * pane.padding, Layout.maximumHeight)
        spacing: Theme.m
    }
    Item { id: overlays; anchors.fill: parent }
}
