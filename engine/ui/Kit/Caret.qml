import QtQuick

// The text cursor. The built-in one is a single unit wide, which vanishes in a scaled-down canvas.
Rectangle {
    property bool shown: false

    width: Theme.stroke
    color: Theme.accent
    visible: shown
}
