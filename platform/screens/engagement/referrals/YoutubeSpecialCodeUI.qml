import Kit

Popup {
    arrives: false

    VBox {
        objectName: "input"
        spacing: Theme.m

        Emblem { name: "vpn_key"; tint: Theme.violet }
        Title { key: "u_code_header"; centered: true }
        Body { key: "u_code_desc"; centered: true }
        Field {
            objectName: "code"
            key: "u_code_hint"
            maximumLength: 24
            size: Theme.titleSize
            color: invalid ? "#FF6E80" : "#ffffff"
            horizontalAlignment: TextInput.AlignHCenter
        }
        Body { objectName: "error"; centered: true; size: Theme.captionSize; color: Theme.danger }
        ButtonRow {
            objectName: "buttons"

            QuietButton { objectName: "cancel"; key: "close" }
            PrimaryButton { objectName: "submit"; disabledOpacity: 0.25 }
        }
        Spinner { objectName: "loading"; Layout.margins: Theme.s }
    }
    VBox {
        objectName: "success"
        spacing: Theme.m

        Emblem { name: "check"; tint: Theme.success }
        Title { key: "u_code_header"; centered: true }
        Body { key: "u_code_success_desc1"; centered: true; color: Theme.text }
        Body { objectName: "referrer"; centered: true }
        PrimaryButton { objectName: "done"; key: "close"; Layout.topMargin: Theme.s }
    }
}
