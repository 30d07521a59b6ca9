import Kit

Popup {
    closable: true

    Emblem { name: "redeem"; tint: Theme.gold }
    Title { objectName: "header"; centered: true }
    Body { objectName: "description"; centered: true }
    HBox { objectName: "rewards" }
    GoldButton { objectName: "claim"; key: "claim"; Layout.topMargin: Theme.s }
}
