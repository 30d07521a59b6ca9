import QtQuick

// Dims its parent, swallows input and shows a spinner. Hidden until the controller shows it; goes in `overlays`.
Rectangle {
    property alias degreesPerSecond: spinner.degreesPerSecond

    anchors.fill: parent
    color: Theme.scrim
    visible: false

    InputShield { anchors.fill: parent }
    Spinner { id: spinner; anchors.centerIn: parent; size: Theme.avatarSize }
}
