import Kit

Page {
    hasHeader: false
    padding: Theme.xl
    footer: [
        PrimaryButton { objectName: "ok"; key: "ban_ok" },
        QuietButton { objectName: "contact"; key: "contact_us"; glyph: "support_agent" }
    ]

    Emblem { name: "block"; tint: Theme.danger; size: 300; Layout.topMargin: 260 }
    Title { key: "ban_header"; centered: true; size: 68 }
    Body { objectName: "description"; centered: true; color: Theme.muted }
    Card {
        objectName: "durationPanel"
        Layout.topMargin: Theme.m

        Body { objectName: "duration"; centered: true; bold: true; size: Theme.titleSize; color: Theme.gold }
    }
}
