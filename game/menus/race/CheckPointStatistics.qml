import Kit

Popup {
    sortOrder: 25
    panelWidth: 680
    overlays: Template {
        objectName: "CheckPointStats"

        HBox {
            Heading { objectName: "number"; color: Theme.gold; Layout.preferredWidth: 48 }
            Label { objectName: "description"; Layout.fillWidth: true }
        }
    }

    Title { text: "Escape points" }
    ScrollView { objectName: "levels"; implicitHeight: 420 }
}
