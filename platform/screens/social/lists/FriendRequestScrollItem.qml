import Kit

PlayerRow {
    HBox {
        objectName: "buttons"
        spacing: Theme.xs

        QuietButton { objectName: "reject"; key: "reject"; compact: true; horizontalPadding: 28 }
        PrimaryButton { objectName: "accept"; key: "accept"; compact: true; horizontalPadding: 28 }
    }
    Tag { objectName: "result"; tint: Theme.success; visible: false }
}
