import Kit

// What all rooms share: the list with its menu and its way back to the newest message, and the text field.
Page {
    property alias above: above.data
    property alias below: below.data
    // In the list's place.
    property alias instead: area.data

    spacing: Theme.s
    overlays: LoadingPanel { objectName: "loading"; anchors.topMargin: 168; degreesPerSecond: 360 }

    VBox { id: above; Layout.fillWidth: true }
    Item {
        id: area
        objectName: "area"
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "list"; anchors.fill: parent; bottomUp: true }
        EmptyState { objectName: "empty"; visible: false; anchors.fill: parent; glyph: "forum"; key: "chat_empty" }
        IconButton {
            objectName: "scrollDown"
            visible: false
            anchors { right: parent.right; bottom: parent.bottom }
            name: "keyboard_arrow_down"
            size: 96
            filled: true
        }
        Card {
            objectName: "reportPanel"
            visible: false
            anchors.centerIn: parent
            width: 520
            padding: Theme.s
            spacing: 0
            color: Theme.raised

            MenuItem { objectName: "viewProfile"; key: "view_profile"; glyph: "person"; chevron: false; implicitHeight: 112 }
            MenuItem { objectName: "report"; key: "report"; glyph: "flag"; tint: Theme.gold; chevron: false; implicitHeight: 112 }
            MenuItem { objectName: "delete"; key: "chat_delete"; glyph: "delete"; tint: Theme.danger; chevron: false; implicitHeight: 112 }
        }
    }
    VBox {
        id: below
        Layout.fillWidth: true
        Layout.topMargin: Theme.xs
        Layout.bottomMargin: Theme.m

        ChatComposer { objectName: "composer" }
    }
    Item { objectName: "keyboard"; visible: false }
}
