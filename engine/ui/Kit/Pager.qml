import QtQuick
import QtQuick.Layouts

// Shows one child at a time; a sideways drag snaps to the next.
MouseArea {
    // The first page follows the last.
    property bool wraps: false
    readonly property Item container: pages
    readonly property string widgetKind: "pager"
    default property alias content: pages.data
    // How far the finger has pulled the pages, in units.
    readonly property real pull: drag.active ? grip.x : 0
    readonly property bool dragging: drag.active

    clip: true
    drag { target: grip; axis: Drag.XAxis; filterChildren: true }
    Layout.fillWidth: true
    onDraggingChanged: if (!dragging) grip.x = 0

    Item { id: grip }
    Item { id: pages; anchors.fill: parent }
}
