import QtQuick
import QtQuick.Layouts

// Children side by side, each as large as the strip. Offset the strip by -k times its width to show child k.
Item {
    id: strip

    Layout.fillWidth: true
    Layout.fillHeight: true
    onChildrenChanged: arrange()
    onWidthChanged: arrange()
    onHeightChanged: arrange()

    function arrange() {
        for (let i = 0; i < children.length; ++i) {
            children[i].anchors.fill = undefined
            children[i].x = i * width
            children[i].width = width
            children[i].height = height
        }
    }
}
