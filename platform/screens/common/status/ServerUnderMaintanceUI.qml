import Kit

Popup {
    closable: true

    Emblem { name: "build"; tint: Theme.gold }
    Title { objectName: "header"; centered: true }
    Body { objectName: "description"; centered: true; color: Theme.muted }
    Card {
        color: Theme.sunken

        Heading { objectName: "backSoon"; key: "server_back_soon"; centered: true }
        RichLabel { objectName: "countdown"; centered: true; size: Theme.headingSize; bold: true }
        Body { key: "server_down_tip"; centered: true; size: Theme.captionSize; color: Theme.muted }
    }
    PrimaryButton { objectName: "retry"; key: "btn_retry" }
    Spinner { objectName: "loading"; size: Theme.controlHeight; degreesPerSecond: 360 }
}
