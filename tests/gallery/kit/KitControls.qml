import Kit

Page {
    key: "Controls"
    footer: PrimaryButton { text: "Add cash"; glyph: "add" }

    ButtonRow {
        QuietButton { text: "Not now" }
        GoldButton { text: "Claim your prize" }
    }
    ButtonRow {
        Button { text: "Plain" }
        DangerButton { text: "Block" }
        PrimaryButton { text: "Disabled"; enabled: false }
    }
    HBox {
        Chip { text: "₹50" }
        Chip { text: "₹100"; selected: true }
        Chip { text: "₹500" }
        LinkButton { text: "See all" }
        Spacer {}
        Spinner {}
    }
    Field { key: "Mobile number"; prefix: "+91"; accepts: "digits" }
    Field { glyph: "search"; text: "Typed, and not valid"; invalid: true }
    DropDown { objectName: "state"; key: "Choose your state" }
    TextArea { key: "Tell us what you think"; minimumLines: 2 }
    HBox {
        spacing: Theme.l
        Toggle { text: "I agree"; checked: true }
        Toggle { text: "Cash"; radio: true; checked: true }
        Toggle { text: "Tokens"; radio: true }
    }
    Switch { text: "Notifications"; checked: true }
    Slider { value: 0.4 }
    EmptyState { text: "Nothing here yet" }
}
