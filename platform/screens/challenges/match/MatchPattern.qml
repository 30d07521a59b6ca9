import Kit

// A slanted streak of the match screen's background.
Item {
    property color tone: Theme.gold
    property int length: 420
    property int thickness: 56

    Rectangle {
        anchors.centerIn: parent
        width: parent.length
        height: parent.thickness
        radius: height / 2
        rotation: -32
        antialiasing: true
        color: Theme.faded(parent.tone, 0.11)
    }
}
