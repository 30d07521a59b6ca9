import Kit

// The root of a tab: a column from the top whose last child reaches the bar of buttons.
Item {
    property alias overlays: overlays.data
    default property alias content: column.data

    clip: true

    VBox {
        id: column
        anchors { fill: parent; leftMargin: Theme.m; rightMargin: Theme.m; topMargin: Theme.xs }
        spacing: Theme.s + Theme.xs / 2
    }
    Item { id: overlays; anchors.fill: parent }
}
