import Kit

PlayerRow {
    HBox {
        objectName: "buttons"
        spacing: Theme.xs

        QuietButton { objectName: "reject"; key: "reject"; compact: true; horizontalPadding: Theme.s }
        PrimaryButton { objectName: "accept"; key: "accept"; compact: true; horizontalPadding: Theme.s }
    }
    Tag { objectName: "result"; tint: Theme.success; visible: false }
}
