import Kit

CardButton {
    id: row

    HBox {
        CouponFace { objectName: "face" }
        CouponTick { ticked: row.selected }
    }
}
