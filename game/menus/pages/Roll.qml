import Kit

// A window onto the column "roll", which a RollingText moves.
Item {
    default property alias content: column.data

    clip: true
    Layout.fillWidth: true
    Layout.fillHeight: true

    VBox { id: column; objectName: "roll"; width: parent.width; spacing: Theme.s }
}
