import Kit

VBox {
    component ShareButton: Pressable {
        id: button

        implicitWidth: 140
        implicitHeight: Theme.compactHeight
        background: Plate { color: button.hovered ? Theme.line : Theme.raised }

        Label { objectName: "share"; anchors.centerIn: parent; text: button.text; size: Theme.captionSize; bold: true }
        Icon { objectName: "posted"; anchors.centerIn: parent; name: "check"; color: Theme.success; visible: false }
    }

    component Networks: HBox {
        centered: true

        Caption { text: "Share on" }
        ShareButton { objectName: "fb"; text: "FACEBOOK" }
        ShareButton { objectName: "twitter"; text: "TWITTER" }
    }

    Networks { objectName: "EndlessMode" }
    Networks { objectName: "EscapeMode"; visible: false }
    HBox {
        objectName: "noConnection"
        centered: true
        visible: false

        Label { text: "No internet connection"; color: Theme.danger }
        Button { objectName: "ok"; text: "OK"; compact: true }
    }
}
