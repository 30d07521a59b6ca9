import Kit

Item {
    implicitHeight: 135
    Layout.fillWidth: true

    CardButton {
        objectName: "cell"
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        color: Theme.raised

        HBox {
            spacing: Theme.m
            Layout.fillHeight: true

            Avatar { objectName: "photo"; size: 84 }
            VBox {
                spacing: Theme.xs

                Heading { objectName: "name" }
                Caption { objectName: "lastSession" }
            }
            IconButton { objectName: "history"; name: "history"; text: "History"; size: 44; textColor: Theme.accent }
            PrimaryButton { objectName: "play"; text: "Play"; compact: true; size: Theme.bodySize; implicitHeight: 48 }
            Tag { objectName: "sent"; text: "CHALLENGE SENT" }
        }
    }
}
