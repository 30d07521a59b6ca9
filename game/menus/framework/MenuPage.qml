import Kit

// The root of a menu page. Its children stand in a column on the title strip of the layout MST_BIG_CENTER.
Stage {
    id: page

    property bool hasBack: true
    property int contentWidth: 1120
    property alias spacing: body.spacing
    // Anchored freely over the whole screen.
    property alias overlays: overlays.data
    default property alias content: body.data

    sortOrder: -10

    Button {
        objectName: "BackButton"
        x: Theme.xl
        y: Theme.m
        implicitHeight: 48
        size: Theme.bodySize
        glyph: "arrow_back"
        text: "Back"
        visible: page.hasBack
    }
    VBox {
        id: body
        anchors.centerIn: parent
        width: page.contentWidth
        height: Math.min(360, Layout.maximumHeight)
        spacing: Theme.m
    }
    Item { id: overlays; anchors.fill: parent }
}
