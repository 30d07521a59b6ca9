import Kit

PhoneDialog {
    overlays: Template {
        objectName: "photo"

        Pressable {
            implicitWidth: 250
            implicitHeight: 250
            Layout.fillWidth: true
            contentItem: Picture { objectName: "picture"; crop: true; radius: Theme.controlRadius }
        }
    }

    Title { text: "Choose a picture"; centered: true }
    GridBox { objectName: "photos" }
    QuietButton { objectName: "cancel"; text: "Cancel" }
}
