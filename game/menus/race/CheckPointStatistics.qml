import Kit

Popup {
    sortOrder: 25
    panelWidth: 680
    overlays: Template {
        objectName: "CheckPointStats"

        HBox {
            // The tracks still to be earned step back behind the one to ride next.
            readonly property bool locked: description.text === "locked"

            Heading { objectName: "number"; color: parent.locked ? Theme.muted : Theme.gold; Layout.preferredWidth: 48 }
            Label { id: description; objectName: "description"; color: parent.locked ? Theme.muted : Theme.text; Layout.fillWidth: true }
            Icon { name: "lock"; size: 22; color: Theme.muted; visible: parent.locked }
        }
    }

    Title { text: "Escape points" }
    ScrollView { objectName: "levels"; implicitHeight: 420 }
}
