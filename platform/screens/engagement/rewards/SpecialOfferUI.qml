import Kit

Popup {
    id: offer

    property bool claimable: true

    closable: true

    Emblem { name: offer.claimable ? "local_offer" : "event_busy"; tint: offer.claimable ? Theme.gold : Theme.muted }
    Title { objectName: "header"; centered: true }
    Body { objectName: "description"; centered: true }
    HBox { objectName: "rewards" }
    GoldButton { objectName: "claim"; key: "claim"; Layout.topMargin: Theme.s }
    PrimaryButton { objectName: "ok"; key: "ok"; Layout.topMargin: Theme.s }
}
