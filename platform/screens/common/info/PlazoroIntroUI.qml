import Kit

Popup {
    arrives: false

    HBox {
        centered: true
        spacing: Theme.m

        Avatar { size: 170 }
        Emblem { name: "flash_on"; tint: Theme.gold; size: 130 }
        Avatar { size: 170 }
    }
    Title { key: "bz_intro_header"; centered: true; color: Theme.gold }
    Body { key: "bz_intro_desc"; centered: true }
    VBox {
        objectName: "buttons"

        PrimaryButton { objectName: "start"; key: "start_battle"; disabledOpacity: 0.25; disabledFillOpacity: 0.5 }
        Body { key: "start_battle_desc"; centered: true; size: Theme.captionSize; color: Theme.muted }
        QuietButton { objectName: "cancel"; key: "cancel"; disabledOpacity: 0.25 }
    }
}
