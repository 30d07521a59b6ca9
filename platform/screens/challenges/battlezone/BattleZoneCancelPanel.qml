import Kit

// The question that the battle zone's timer lays over the chat.
Popup {
    overlays: LoadingPanel { objectName: "loading"; degreesPerSecond: 360 }

    Emblem { name: "timer_off"; tint: Theme.danger }
    Title { key: "bz_chlng_cancel_header"; centered: true }
    Body { key: "bz_chlng_cancel_desc"; centered: true }
    Card {
        color: Theme.sunken

        RichLabel { objectName: "seconds"; size: Theme.headingSize; bold: true; centered: true }
    }
    Body { key: "bz_chlng_cancel_refund"; size: Theme.captionSize; centered: true }
    VBox {
        PrimaryButton { objectName: "continue"; key: "bz_chlng_continue" }
        DangerButton { objectName: "cancel"; key: "bz_chlng_cancel" }
    }
}
