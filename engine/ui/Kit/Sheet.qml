import QtQuick

// A card that rises from the bottom edge of a dimmed screen. The button "outside" is the dimmed part.
Stage {
    id: sheet

    property alias color: panel.color
    property alias spacing: panel.spacing
    property alias overlays: overlays.data
    default property alias content: panel.content
    readonly property Item container: panel.container

    // False where the controller moves the panel in itself.
    property bool arrives: true

    blocking: true
    scrim: Theme.scrim
    onVisibleChanged: if (visible && arrives) arrival.restart()

    Pressable {
        objectName: "outside"
        anchors { fill: parent; bottomMargin: panel.height - panel.radius }
        feedback: false
    }
    Card {
        id: panel
        objectName: "panel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -radius }
        height: Math.min(implicitHeight, sheet.height - 2 * Theme.xl)
        padding: Theme.l
        topPadding: Theme.xl
        bottomPadding: Theme.l + radius
        spacing: Theme.m
        radius: Theme.radius * 1.5
        transform: Translate { id: lift }
        overlays: Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.s; width: 2 * Theme.l; height: Theme.xs; radius: height / 2; color: Theme.line
        }
    }
    Item { id: overlays; anchors.fill: parent }
    NumberAnimation {
        id: arrival
        target: lift; property: "y"; from: Theme.xl; to: 0; duration: Theme.smooth; easing.type: Easing.OutCubic
    }
}
