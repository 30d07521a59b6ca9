import Kit

// A button for each social network. Each shows "share" until its controller switches it to "posted".
HBox {
    component ShareButton: Pressable {
        id: button

        implicitWidth: 140
        implicitHeight: Theme.compactHeight
        background: Plate { color: button.hovered ? Theme.line : Theme.raised }

        Label { objectName: "share"; anchors.centerIn: parent; text: button.text; size: Theme.captionSize; bold: true }
        Icon { objectName: "posted"; anchors.centerIn: parent; name: "check"; color: Theme.success; visible: false }
    }

    centered: true

    Caption { text: "Share on" }
    ShareButton { objectName: "fb"; text: "FACEBOOK" }
    ShareButton { objectName: "twitter"; text: "TWITTER" }
}
