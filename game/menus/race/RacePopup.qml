import Kit

// A card over the race under a leaning ribbon with its `title`.
Popup {
    id: popup

    property alias title: heading.text
    property color tint: Theme.primary

    visible: false
    scrim: Theme.faded(Theme.ink, 0.5)

    Item {
        implicitHeight: Theme.xs
        Layout.fillWidth: true

        Plate { anchors { fill: ribbon; margins: 0; topMargin: 7; bottomMargin: -7; leftMargin: -Theme.l; rightMargin: -Theme.l } color: Qt.darker(popup.tint, 1.9) }
        Plate {
            id: ribbon
            width: Math.max(300, heading.implicitWidth + 2 * Theme.xl)
            height: 64
            color: popup.tint
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: -Theme.xl }
        }
        Title { id: heading; anchors.centerIn: ribbon; color: Theme.ink; font.weight: Font.Black }
    }
}
