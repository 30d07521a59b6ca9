import Kit

Popup {
    overlays: LoadingPanel { objectName: "loading" }

    Emblem { name: "wifi_off"; tint: Theme.danger }
    Title { key: "no_netwrk_header"; centered: true }
    Body { objectName: "description"; centered: true; color: Theme.muted }
    ButtonRow {
        Layout.topMargin: Theme.s

        QuietButton { objectName: "cancel"; key: "cancel" }
        PrimaryButton { objectName: "retry"; key: "btn_retry" }
    }
}
