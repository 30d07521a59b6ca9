import QtQuick
import QtQuick.Layouts

// A card in the middle of a dimmed screen, as high as its children.
Stage {
    id: popup

    // Shows the button "close" in the corner.
    property bool closable: false
    property int panelWidth: Theme.game ? 600 : 940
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

    Card {
        id: panel
        objectName: "panel"
        anchors.centerIn: parent
        width: popup.panelWidth
        height: Math.min(implicitHeight, popup.height - 2 * Theme.l)
        padding: Theme.game ? Theme.xl : Theme.l + Theme.xs
        spacing: Theme.m
        radius: Theme.radius * 1.5
        color: Theme.game ? Theme.background : Theme.surface
        border.color: Theme.game ? Theme.accent : Theme.line
        transform: Translate { id: lift }
        overlays: IconButton {
            objectName: "close"
            name: "close"
            textColor: Theme.muted
            visible: popup.closable
            anchors { top: parent.top; right: parent.right; margins: Theme.xs }
        }
    }
    Item { id: overlays; anchors.fill: parent }
    NumberAnimation {
        id: arrival
        target: lift; property: "y"; from: Theme.l; to: 0; duration: Theme.smooth; easing.type: Easing.OutCubic
    }
}
