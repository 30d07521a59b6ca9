import QtQuick
import Kit.Native

// A rounded rectangle that leans in the game's theme. Its children lean too, so put texts beside it, not in it.
Rectangle {
    id: plate

    property real slant: Theme.slant

    radius: Theme.controlRadius
    color: Theme.surface
    antialiasing: true
    transform: Slant { amount: plate.slant; pivot: plate.height / 2 }
}
