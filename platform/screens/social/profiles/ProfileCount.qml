import Kit

// A figure with its glyph, on a profile's hero card.
Pressable {
    id: count

    property alias glyph: icon.name
    property alias tint: icon.color
    property alias figure: value.objectName

    implicitHeight: 104
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    background: Rectangle { radius: count.radius; color: count.feedback && count.hovered ? "#33ffffff" : "#1fffffff" }

    HBox {
        anchors.centerIn: parent

        Icon { id: icon; size: 48 }
        Heading { id: value }
        Caption { text: count.text; color: "#e3ddff" }
    }
}
