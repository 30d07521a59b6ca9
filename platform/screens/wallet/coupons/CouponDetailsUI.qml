import Kit

Popup {
    closable: true

    CouponFace { objectName: "face"; Layout.rightMargin: Theme.xl }
    Divider {}
    ScrollView { objectName: "conditions"; spacing: Theme.s }
    CardButton {
        id: redeem

        property bool isLink: false

        objectName: "redeem"
        color: Qt.tint(Theme.sunken, Theme.faded(Theme.gold, 0.14))

        HBox {
            Title {
                objectName: "code"
                centered: true
                color: Theme.gold
                font.underline: redeem.isLink
                Layout.fillWidth: true
            }
            Icon { name: redeem.isLink ? "open_in_new" : "content_copy"; color: Theme.gold }
        }
    }
    Caption { key: "powered_by"; centered: true }
    Template {
        objectName: "condition"

        RichLabel { size: Theme.captionSize; color: Theme.muted }
    }
}
