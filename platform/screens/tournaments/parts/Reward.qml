import Kit

// One prize: its picture, its amount or name, and a note beneath.
HBox {
    id: reward

    property color color: Theme.gold
    property color noteColor: Theme.muted
    property int size: Theme.headingSize
    property int textWidth: 7 * size
    // It shows a name, which is longer than a figure.
    property bool named: false

    spacing: Theme.xs
    Layout.fillWidth: false

    Picture { objectName: "icon"; size: reward.size * 1.2 }
    VBox {
        spacing: 0

        Label {
            objectName: "amount"
            size: reward.named ? Math.min(reward.size, Math.max(Theme.captionSize, reward.size * 0.6)) : reward.size
            bold: true
            color: reward.color
            // A long name takes a second line rather than being cut.
            wrapMode: reward.named ? Text.WordWrap : Text.NoWrap
            maximumLineCount: 2
            Layout.maximumWidth: reward.textWidth
        }
        Caption { objectName: "note"; size: 26; color: reward.noteColor; Layout.maximumWidth: reward.textWidth }
    }
}
