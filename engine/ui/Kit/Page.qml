import QtQuick
import QtQuick.Layouts

// A full screen: a header with the button "back" and the label "title", the children in a column, and a footer.
Stage {
    id: page

    property alias key: title.key
    property bool hasBack: true
    property bool hasHeader: true
    property int padding: Theme.game ? Theme.l : Theme.m
    property alias spacing: body.spacing
    // At the header's right end.
    property alias actions: actions.data
    // Pinned to the bottom.
    property alias footer: footer.data
    // Over the whole page: Popup, Sheet, LoadingPanel, floating buttons.
    property alias overlays: overlays.data
    default property alias content: body.data
    readonly property Item container: body

    opaque: !Theme.game

    Rectangle {
        width: parent.width
        height: 640
        visible: page.opaque
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.background, 1.9) }
            GradientStop { position: 1; color: Theme.background }
        }
    }
    HBox {
        id: header
        x: page.hasBack && !Theme.game ? Theme.s : Theme.l
        width: parent.width - x - Theme.m
        height: !page.hasHeader ? 0 : Theme.game ? 88 : 168
        visible: page.hasHeader
        spacing: Theme.game ? Theme.l : Theme.s

        IconButton { objectName: "back"; name: "arrow_back"; visible: page.hasBack; filled: Theme.game }
        Title { id: title; objectName: "title"; Layout.fillWidth: true; maximumLineCount: 1 }
        HBox { id: actions; Layout.fillWidth: false }
    }
    VBox {
        id: body

        readonly property real room: footer.y - y - (footer.height > 0 ? Theme.m : 0)

        x: page.padding
        y: page.hasHeader ? header.height : page.padding
        width: page.width - 2 * page.padding
        // No higher than its children can use, or the layout would spread them out.
        height: Math.min(room, Layout.maximumHeight)
        spacing: Theme.m
    }
    VBox {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: page.padding }
        height: implicitHeight
    }
    Item { id: overlays; anchors.fill: parent }
}
