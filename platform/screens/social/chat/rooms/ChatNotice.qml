import Kit

// Stands in the place of the text field, and says why: its labels are "header" and "description".
Card {
    default property alias extra: texts.data
    property alias glyph: emblem.name
    property alias tint: emblem.tint

    visible: false

    content: HBox {
        spacing: Theme.m

        Emblem { id: emblem; name: "block"; tint: Theme.danger; size: Theme.avatarSize }
        VBox {
            id: texts
            spacing: Theme.xs
            Layout.fillWidth: true

            Label { objectName: "header"; bold: true; wrapMode: Text.Wrap; maximumLineCount: 2 }
            Body { objectName: "description"; size: Theme.captionSize }
        }
    }
}
