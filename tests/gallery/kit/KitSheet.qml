import Kit

Sheet {
    Title { text: "Confirm your entry" }
    Card {
        color: Theme.sunken
        KeyValue { key: "Entry fee"; text: "₹ 20" }
        KeyValue { key: "From bonus cash"; text: "₹ 2"; color: Theme.success }
    }
    HBox {
        centered: true
        PageDot { selected: true }
        PageDot {}
        PageDot {}
    }
    PrimaryButton { text: "Join now" }
}
