import Kit

PhoneDialog {
    Title { text: "Choose a date"; centered: true }
    HBox {
        DropDown { objectName: "day"; Layout.preferredWidth: 4 }
        DropDown {
            objectName: "month"
            options: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
            Layout.preferredWidth: 5
        }
        DropDown { objectName: "year"; Layout.preferredWidth: 5 }
    }
    ButtonRow {
        QuietButton { objectName: "cancel"; text: "Cancel" }
        PrimaryButton { objectName: "ok"; text: "OK" }
    }
}
