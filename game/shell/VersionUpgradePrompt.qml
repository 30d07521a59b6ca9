import Kit

Stage {
    sortOrder: 90

    Popup {
        objectName: "prompt"
        visible: false

        Icon { name: "system_update"; size: 72; color: Theme.accent; Layout.alignment: Qt.AlignHCenter }
        Title { objectName: "header"; centered: true }
        Body { objectName: "description"; centered: true }
        Heading { objectName: "reward"; centered: true; color: Theme.gold; wrapMode: Text.Wrap }
        PrimaryButton { objectName: "install" }
    }
}
