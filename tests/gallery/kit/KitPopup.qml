import Kit

Popup {
    closable: true

    Emblem { name: "wifi_off" }
    Title { text: "No connection"; centered: true }
    Body { text: "We could not reach the server. Check your connection, and then try once more."; centered: true }
    ButtonRow {
        QuietButton { text: "Cancel" }
        PrimaryButton { text: "Try again" }
    }
}
