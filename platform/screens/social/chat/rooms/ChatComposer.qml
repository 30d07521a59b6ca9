import Kit

HBox {
    id: composer

    property alias key: input.key
    property color tint: Theme.primary

    // Its controller grows it with its text.
    TextArea { id: input; objectName: "input"; key: "chat_hint"; minimumLines: 1; maximumLines: 1; maximumLength: 500; submits: true }
    // Lit while there is something to send.
    IconButton {
        objectName: "send"
        name: "send"
        color: selected ? composer.tint : Theme.raised
        textColor: selected ? Theme.ink : Theme.muted
        Layout.alignment: Qt.AlignBottom
    }
}
