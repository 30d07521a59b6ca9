import Kit

Popup {
    visible: false
    closable: true

    Title { key: "admin_panel_header" }
    Card {
        color: Theme.sunken
        spacing: Theme.xs

        Caption { objectName: "player"; color: Theme.text }
        Caption { objectName: "account" }
        Caption { objectName: "ban" }
    }
    VBox {
        spacing: Theme.xs

        Toggle { objectName: "crossSelling"; key: "ban_reason_cross_selling" }
        Toggle { objectName: "sellingMods"; key: "ban_reason_mods" }
        Toggle { objectName: "abuse"; key: "ban_reason_abuse" }
        Toggle { objectName: "score"; key: "ban_reason_score" }
    }
    DangerButton { objectName: "reportChat"; key: "propose_chat_ban"; glyph: "speaker_notes_off" }
    DangerButton { objectName: "reportGame"; key: "propose_game_ban"; glyph: "gavel" }
}
