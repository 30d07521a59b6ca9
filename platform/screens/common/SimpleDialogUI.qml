import Kit

Popup {
    Title { objectName: "header"; centered: true }
    Body { objectName: "description"; centered: true; color: Theme.muted }
    ButtonRow {
        Layout.topMargin: Theme.s

        QuietButton { objectName: "no" }
        PrimaryButton { objectName: "yes" }
    }
}
