import QtQuick

// The box behind a Field, a TextArea or a DropDown.
Rectangle {
    property bool focused: false
    property bool invalid: false

    radius: Theme.controlRadius
    color: Theme.sunken
    border { width: Theme.stroke; color: invalid ? Theme.danger : focused ? Theme.accent : Theme.line }
}
