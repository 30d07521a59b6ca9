import Kit

Popup {
    Emblem { name: "lock_clock"; tint: Theme.gold }
    Title { key: "session_expire_header"; centered: true }
    Body { key: "session_expire_desc"; centered: true; color: Theme.muted }
    ButtonRow {
        Layout.topMargin: Theme.s

        QuietButton { objectName: "cancel"; key: "cancel" }
        PrimaryButton { objectName: "refresh"; key: "btn_refresh" }
    }
}
