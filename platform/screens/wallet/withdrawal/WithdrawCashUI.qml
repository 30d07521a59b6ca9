import Kit

Page {
    key: "withdraw_cash_header"
    actions: IconButton { objectName: "history"; name: "history"; filled: true }
    footer: PrimaryButton { objectName: "withdraw"; key: "withdraw"; disabledOpacity: 0.25 }
    overlays: [
        Popup {
            objectName: "alert"
            visible: false

            Emblem { name: "videocam" }
            Title { key: "kyc_alert_header"; centered: true }
            Body { key: "kyc_alert_desc"; centered: true }
            ButtonRow {
                QuietButton { objectName: "notNow"; key: "cancel" }
                PrimaryButton { objectName: "proceed"; key: "proceed" }
            }
        },
        LoadingPanel { objectName: "loading" }
    ]

    Card {
        color: Theme.raised

        HBox {
            spacing: Theme.m

            Picture { name: "winnings"; size: Theme.avatarSize }
            Title { objectName: "winnings"; color: Theme.gold; Layout.fillWidth: true }
        }
    }
    EmptyState { objectName: "unavailable"; glyph: "cloud_off"; key: "wallet_load_failed" }
    ScrollView {
        objectName: "details"

        Card {
            spacing: Theme.m

            Body { key: "enter_amt_desc" }
            Field {
                objectName: "amount"
                key: "enter_amt_hint"
                accepts: "digits"
                maximumLength: 9
                prefix: "₹"
                size: Theme.displaySize * 0.8
                implicitHeight: Theme.controlHeight * 1.3
            }
            HBox {
                Caption { objectName: "min"; Layout.fillWidth: true }
                Caption { objectName: "dailyLimit" }
            }
        }
        Card {
            HBox {
                spacing: Theme.m

                Emblem { name: "account_balance_wallet"; size: Theme.avatarSize }
                VBox {
                    spacing: Theme.xs

                    Caption { text: "Paytm" }
                    Heading { objectName: "phone" }
                }
            }
        }
        RichLabel { objectName: "rules"; size: Theme.captionSize * 1.1; Layout.margins: Theme.s }
    }
}
