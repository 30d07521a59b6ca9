import Kit

// On paper, because the question names the player in black.
Sheet {
    id: sheet

    // Confirming is the harmless choice.
    property bool flipped: false

    arrives: false
    color: Theme.paper
    spacing: Theme.l

    Emblem { name: sheet.flipped ? "lock_open" : "block"; tint: sheet.flipped ? Theme.primary : Theme.danger; size: 150 }
    RichLabel { objectName: "question"; size: Theme.headingSize; color: Theme.line; centered: true; clip: true; Layout.maximumHeight: 6 * size }
    ButtonRow {
        PrimaryButton { objectName: "confirm"; color: sheet.flipped ? Theme.primary : Theme.danger }
        PrimaryButton { objectName: "cancel"; color: sheet.flipped ? Theme.danger : Theme.primary }
    }
}
