import Kit

Page {
    sortOrder: 30000
    overlays: LoadingPanel { objectName: "busy" }
    footer: [
        PrimaryButton { objectName: "pay"; text: "Pay with play money" },
        Button { objectName: "hold"; text: "Pay, but the bank is slow" },
        DangerButton { objectName: "fail"; text: "Let the payment fail" },
        QuietButton { objectName: "abandon"; text: "Abandon" }
    ]

    Card {
        color: Theme.faded(Theme.violet, 0.2)

        HBox {
            spacing: Theme.m

            Emblem { name: "science"; tint: Theme.violet; size: Theme.avatarSize }
            Body {
                text: "This page stands in for the payment gateway. No real money moves, and no card or wallet is asked for."
                Layout.fillWidth: true
            }
        }
    }
    Card {
        padding: Theme.l
        spacing: Theme.m

        Caption { text: "Amount"; centered: true }
        Display { objectName: "amount"; centered: true }
        Divider {}
        Caption { text: "In place of" }
        Label { objectName: "gateway"; bold: true }
        Caption { text: "Order" }
        Label { objectName: "order"; size: Theme.captionSize }
    }
}
