import Kit

Popup {
    sortOrder: 50

    Body { objectName: "description"; centered: true; color: Theme.text; size: Theme.headingSize }
    ButtonRow {
        QuietButton { objectName: "no" }
        PrimaryButton { objectName: "yes" }
    }
}
