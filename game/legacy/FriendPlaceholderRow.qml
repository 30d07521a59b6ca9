import Kit

Card {
    padding: Theme.s

    HBox {
        Avatar { objectName: "photo" }
        Heading { objectName: "name"; text: "Friend"; color: Theme.muted; Layout.fillWidth: true }
    }
}
