import Kit

HBox {
    centered: true

    Tag { objectName: "first"; tint: Theme.violet; visible: false }
    Tag { objectName: "second"; tint: Theme.success; visible: false }
}
