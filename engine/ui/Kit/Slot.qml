import QtQuick
import QtQuick.Layouts

// A place that every child fills: for embedded views, and for panels shown in turn or moved between parents.
Item {
    id: slot

    Layout.fillWidth: true
    Layout.fillHeight: true
    onChildrenChanged: {
        for (const child of children) child.anchors.fill = slot
    }
}
