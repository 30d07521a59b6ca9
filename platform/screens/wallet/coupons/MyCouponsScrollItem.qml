import Kit

CardButton {
    id: row

    HBox {
        CouponFace { objectName: "face" }
        Tag { objectName: "new"; key: "new"; tint: Theme.gold }
        Icon { objectName: "arrow"; name: "chevron_right"; color: Theme.muted }
        CouponTick { objectName: "tick"; ticked: row.selected }
    }
}
