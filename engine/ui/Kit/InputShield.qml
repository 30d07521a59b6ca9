import QtQuick
import Kit.Native

// Keeps taps, hovering and the wheel from whatever lies beneath. A tap on it takes the focus from a field.
MouseArea {
    readonly property bool isShield: true

    hoverEnabled: true
    onPressed: forceActiveFocus()
    onWheel: wheel => wheel.accepted = true
    Component.onCompleted: Host.takeHoverOnlyUnderPointer(this)
}
