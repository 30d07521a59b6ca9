import Kit

Page {
    key: "add_cash_header"
    footer: [
        Caption { objectName: "payUsing"; centered: true },
        ButtonRow {
            PrimaryButton {
                objectName: "paytm"
                text: "Paytm"
                glyph: "account_balance_wallet"
                // Dimmed as a whole while there is no amount to pay.
                opacity: enabled ? 1 : 0.33
                disabledOpacity: 1
            }
            PrimaryButton { objectName: "razorpay"; text: "Razorpay"; glyph: "credit_card" }
        }
    ]
    overlays: LoadingPanel {
        objectName: "loading"
        color: Theme.faded(Theme.background, 0.94)

        Body {
            anchors { top: parent.verticalCenter; topMargin: 2 * Theme.xl; horizontalCenter: parent.horizontalCenter }
            width: parent.width * 0.75
            key: "payment_loading_desc"
            centered: true
            color: Theme.text
        }
    }

    ScrollView {
        spacing: Theme.l

        Card {
            color: Theme.sunken

            RichLabel { objectName: "balance"; centered: true; bold: true }
        }
        VBox {
            objectName: "quick"

            Heading { key: "quick_selection_packs" }
            ScrollRow { objectName: "quickPacks" }
        }
        VBox {
            objectName: "exclusive"

            HBox {
                Icon { name: "local_offer"; color: Theme.gold; size: Theme.headingSize }
                Heading { key: "exclusive_offers"; Layout.fillWidth: true }
            }
            ScrollRow { objectName: "exclusivePacks" }
        }
        Card {
            spacing: Theme.m

            Field {
                objectName: "amount"
                key: "enter_amt_hint"
                accepts: "digits"
                maximumLength: 9
                prefix: "₹"
                size: Theme.displaySize * 0.8
                implicitHeight: Theme.controlHeight * 1.3
            }
            Title { objectName: "paying"; centered: true }
            HBox {
                Caption { objectName: "min"; Layout.fillWidth: true }
                Caption { objectName: "max" }
            }
            RichLabel { objectName: "bonusLine"; centered: true; bold: true; color: Theme.gold }
        }
    }
}
