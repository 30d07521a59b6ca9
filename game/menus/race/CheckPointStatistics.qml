import Kit

Item {
    ScrollView { objectName: "levels"; anchors.fill: parent }
    Template {
        objectName: "CheckPointStats"

        Card {
            HBox {
                Heading { objectName: "number"; color: Theme.gold; Layout.preferredWidth: 48 }
                Label { objectName: "description"; Layout.fillWidth: true }
            }
        }
    }
}
