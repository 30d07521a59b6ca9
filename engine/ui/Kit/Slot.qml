import QtQuick
import QtQuick.Layouts

// A place that every child fills: for embedded views, and for panels shown in turn or moved between parents.
Item {
    id: slot

    readonly property string widgetKind: "slot"

    implicitHeight: {
        let tallest = 1  // at 0, a layout would keep the height that the slot last had
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible) tallest = Math.max(tallest, children[i].implicitHeight)
        }
        return tallest
    }
    Layout.fillWidth: true
    Layout.fillHeight: true
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) children[i].anchors.fill = slot
    }
}
