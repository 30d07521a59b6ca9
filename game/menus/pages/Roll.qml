import Kit

// A window onto the column "roll", which a RollingText moves. Its edges fade into the band behind it, so that the
// text reads as rolling on rather than cut off.
Item {
    default property alias content: column.data

    clip: true
    Layout.fillWidth: true
    Layout.fillHeight: true

    VBox { id: column; objectName: "roll"; width: parent.width; spacing: Theme.s }
    Rectangle {
        width: parent.width
        height: 56
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Qt.lighter(Theme.background, 1.15), 0.7) }
            GradientStop { position: 1; color: Theme.faded(Theme.background, 0) }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Qt.lighter(Theme.background, 1.45), 0) }
            GradientStop { position: 1; color: Theme.faded(Qt.lighter(Theme.background, 1.45), 0.7) }
        }
    }
}
