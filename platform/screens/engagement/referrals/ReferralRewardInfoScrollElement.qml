import Kit

Card {
    HBox {
        spacing: Theme.m

        RichLabel { objectName: "reward"; size: Theme.titleSize; bold: true; color: Theme.gold; wrapMode: Text.NoWrap; Layout.preferredWidth: 190 }
        VBox {
            spacing: Theme.xs

            Body { objectName: "description"; size: Theme.captionSize * 1.05; color: Theme.text }
            HBox {
                objectName: "progress"

                ProgressBar { objectName: "bar" }
                Caption { objectName: "count" }
            }
        }
        Emblem { objectName: "tick"; name: "check"; tint: Theme.success; size: Theme.compactHeight }
    }
}
