import Kit

Page {
    key: "my_coupons_header"
    actions: HBox {
        spacing: Theme.s

        Caption { objectName: "balanceLabel"; Layout.fillWidth: false }
        HBox { objectName: "wallet" }
    }
    footer: [
        DangerButton { objectName: "delete"; key: "delete_coupons"; glyph: "delete" },
        Caption { key: "powered_by"; centered: true }
    ]

    Tabs {
        Tab { objectName: "couponsTab"; key: "coupons" }
        Tab { objectName: "giftCardsTab"; key: "gift_cards" }
        Tab { objectName: "dealsTab"; key: "pz_deals" }
    }
    Item {
        objectName: "coupons"
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView { objectName: "list"; anchors.fill: parent; spacing: Theme.s }
        EmptyState { objectName: "empty"; anchors.fill: parent; glyph: "local_offer"; key: "no_coupons" }
        Spinner { objectName: "spinner"; anchors.centerIn: parent }
    }
    EmptyState { objectName: "comingSoon"; glyph: "card_giftcard"; key: "coming_soon"; tint: Theme.violet }
}
