import QtQuick

// The bare root of a screen. A view whose root is a Stage (or a Page, Popup or Sheet) is a canvas.
Item {
    id: stage

    // Nothing behind it shows, so the 3D scene is not drawn.
    property bool opaque: false
    // Swallows the input that its own controls do not take.
    property bool blocking: opaque
    property int sortOrder: 0
    // Laid over everything behind it.
    property color scrim: "transparent"
    readonly property string widgetKind: "stage"

    anchors.fill: parent
    z: sortOrder

    Rectangle {
        anchors.fill: parent
        color: stage.opaque ? Theme.background : stage.scrim
        visible: color.a > 0
    }
    InputShield {
        anchors.fill: parent
        visible: stage.blocking
    }
}
