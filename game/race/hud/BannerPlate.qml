import Kit

// A slanted plate as wide as what is on it, with a coloured edge.
Item {
    id: banner

    default property alias content: row.data
    property color edge: Theme.accent

    implicitWidth: row.implicitWidth + 2 * Theme.xl
    implicitHeight: 58

    Plate {
        anchors.fill: parent
        border { color: banner.edge; width: Theme.stroke }
    }
    HBox {
        id: row
        anchors.centerIn: parent
        spacing: Theme.m
    }
}
