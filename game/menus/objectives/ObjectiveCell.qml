import Kit

Card {
    color: Theme.raised

    HBox {
        spacing: Theme.m

        VBox {
            spacing: 0

            Heading { objectName: "title" }
            Caption { objectName: "remaining" }
        }
        Icon { objectName: "checkmark"; name: "check_circle"; size: 44; color: Theme.success }
        HBox {
            objectName: "skipping"
            visible: false
            Layout.fillWidth: false

            Amount { objectName: "skipCost" }
            Button { objectName: "skip"; text: "Skip"; compact: true }
        }
    }
}
