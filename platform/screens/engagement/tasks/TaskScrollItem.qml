import Kit

Card {
    id: task

    property string glyph: "star"
    property bool claimed: false

    HBox {
        spacing: Theme.m

        Emblem { name: task.claimed ? "check" : task.glyph; tint: task.claimed ? Theme.success : Theme.accent; size: 104 }
        VBox {
            spacing: Theme.xs / 2
            opacity: task.claimed ? 0.6 : 1

            Body { objectName: "title"; bold: true; color: Theme.text }
            Body { objectName: "description"; size: Theme.captionSize }
        }
        Amount { objectName: "reward"; size: Theme.bodySize; opacity: task.claimed ? 0.4 : 1 }
        Button { objectName: "go"; key: "earn"; compact: true; implicitWidth: 190 }
        GoldButton { objectName: "claim"; key: "claim"; compact: true; implicitWidth: 190 }
    }
}
