import Kit

Page {
    key: "select_coupons"
    footer: [
        PrimaryButton { objectName: "confirm"; key: "confirm_coupons" },
        Caption { key: "powered_by"; centered: true }
    ]
    overlays: [
        Spinner { objectName: "spinner"; anchors.centerIn: parent },
        LoadingPanel { objectName: "loading" }
    ]

    Card {
        color: Theme.raised

        HBox {
            spacing: Theme.m

            Picture { name: "coupon"; size: Theme.avatarSize }
            Body { key: "select_coupons_desc"; color: Theme.text; Layout.fillWidth: true }
            Stat {
                objectName: "count"
                key: "selected"
                color: Theme.gold
                size: Theme.titleSize
                Layout.fillWidth: false
                Layout.preferredWidth: 170
            }
        }
    }
    ScrollView { objectName: "list"; spacing: Theme.s }
}
