import QtQuick

// Keeps taps, hovering and the wheel from whatever lies beneath. A tap on it takes the focus from a field.
MouseArea {
    hoverEnabled: true
    onPressed: forceActiveFocus()
    onWheel: wheel => wheel.accepted = true
}
