import QtQuick
import QtQuick.Templates as T
import Kit.Native

// Makes any area a button. It has no looks of its own but a dip while pressed and a ring while focused.
T.AbstractButton {
    id: control

    property string key
    // Set by the controller on the chosen one of several.
    property bool selected: false
    // A key that presses it, such as Qt.Key_Space.
    property int hotkey: 0
    // More keys that press it, where the player's hands may already be on them.
    property var hotkeys: []
    property bool feedback: true
    property real radius: Theme.controlRadius
    property string widgetKind: checkable ? "toggle" : "button"

    text: key ? Host.translate(key, Host.language) : ""
    hoverEnabled: true
    focusPolicy: feedback ? Qt.TabFocus : Qt.NoFocus
    transform: Scale {
        origin { x: control.width / 2; y: control.height / 2 }
        xScale: control.down && control.feedback ? 1 - Math.min(0.06, Theme.s / control.width) : 1
        yScale: xScale
    }
    Accessible.name: text || objectName
    Component.onCompleted: Host.takeHoverOnlyUnderPointer(control)

    HoverHandler { cursorShape: control.feedback ? Qt.PointingHandCursor : undefined }
    Loader {
        anchors { fill: parent; margins: -2 * Theme.stroke }
        active: control.visualFocus
        sourceComponent: Rectangle {
            radius: control.radius + 2 * Theme.stroke
            color: "transparent"
            border { width: Theme.stroke; color: Theme.accent }
        }
    }
}
