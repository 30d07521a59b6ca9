import Kit

Popup {
    arrives: false
    closable: true

    Emblem { name: "videogame_asset"; tint: Theme.violet }
    Title { objectName: "header"; centered: true }
    Body { objectName: "description"; centered: true }
    Card {
        objectName: "bonus"
        visible: false
        color: Theme.raised

        Body { key: "promo_install_desc"; centered: true; color: Theme.text }
        Amount { objectName: "reward"; centered: true; color: Theme.gold; size: Theme.displaySize }
    }
    PrimaryButton { objectName: "download"; key: "promo_download"; glyph: "get_app"; Layout.topMargin: Theme.s }
}
