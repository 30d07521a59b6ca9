import QtQuick

// A rounded rectangle that leans in the game's theme. Its children lean too, so put texts beside it, not in it.
Rectangle {
    id: plate

    property real slant: Theme.slant

    radius: Theme.controlRadius
    color: Theme.surface
    antialiasing: true
    transform: Matrix4x4 {
        matrix: Qt.matrix4x4(1, -plate.slant, 0, plate.slant * plate.height / 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
    }
}
