import Kit

Popup {
    overlays: LoadingPanel { objectName: "loading"; degreesPerSecond: 360 }

    Emblem { objectName: "offline"; name: "wifi_off"; tint: Theme.danger }
    Emblem { objectName: "untrusted"; name: "warning"; tint: Theme.danger; visible: false }
    Title { objectName: "header"; centered: true }
    Body { objectName: "description"; centered: true; color: Theme.muted }
    ButtonRow {
        Layout.topMargin: Theme.s

        QuietButton { objectName: "cancel"; key: "cancel" }
        PrimaryButton { objectName: "retry"; key: "btn_retry" }
    }
}
