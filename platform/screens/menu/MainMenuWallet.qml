import Kit
import "../common"

TabPane {
    // One of the three parts of the cash; its child is its action.
    component CashPart: HBox {
        property alias picture: icon.name
        property alias key: caption.key
        default property alias action: action.data

        spacing: Theme.m

        data: [
            Picture { id: icon; size: 80 },
            VBox {
                spacing: 0
                Layout.fillWidth: true

                Caption { id: caption }
                RichLabel { objectName: "amount"; size: 48; bold: true; Layout.preferredHeight: 72 }
            },
            HBox { id: action; Layout.fillWidth: false }
        ]
    }

    component PartButton: Button {
        compact: true
        implicitWidth: 270
    }

    // Tokens or tickets; its caption leads to their history.
    component Holding: Card {
        property alias currency: amount.currency
        default property alias action: action.data

        spacing: Theme.xs
        topPadding: Theme.s
        Layout.preferredWidth: 1

        content: [
            Pressable {
                objectName: "history"
                key: "history"
                implicitHeight: 60
                Layout.fillWidth: true

                RichLabel { objectName: "caption"; anchors.fill: parent; sprites: ["cash", "token", "arrow"]; size: Theme.captionSize; color: Theme.muted }
            },
            Amount { id: amount; objectName: "amount"; size: 56 },
            VBox { id: action; Layout.topMargin: Theme.xs }
        ]
    }

    ScrollView {
        spacing: Theme.s

        HeroCard {
            from: "#12996b"
            to: "#0b5566"
            spacing: 0

            HBox {
                Label { key: "cash_balance"; color: "#d9fbee"; Layout.fillWidth: true }
                Button { objectName: "cashHistory"; key: "history"; glyph: "history"; compact: true; color: "#29ffffff"; implicitHeight: 76 }
            }
            RichLabel { objectName: "total"; size: 112; bold: true; Layout.preferredHeight: 140 }
        }
        Card {
            topPadding: Theme.s
            bottomPadding: Theme.s
            spacing: Theme.xs

            VBox {
                objectName: "deposits"
                spacing: Theme.xs

                CashPart {
                    picture: "cash"
                    key: "deposits"

                    PartButton { objectName: "addCash"; key: "add"; glyph: "add"; color: Theme.primary; textColor: Theme.ink }
                }
                Divider {}
            }
            CashPart {
                objectName: "winnings"
                picture: "winnings"
                key: "winnings"

                PartButton {
                    property bool available: true

                    objectName: "withdraw"
                    key: "withdraw"
                    color: available ? "#FDECC2" : "#D7E2EC"
                    borderColor: available ? "#DB8207" : "#A7B9C8"
                    textColor: available ? "#BE5008" : "#FFFFFF"
                }
            }
            Divider {}
            CashPart {
                objectName: "bonus"
                picture: "bonus"
                key: "bonus"

                PartButton { objectName: "earnBonus"; key: "earn_more" }
            }
        }
        HBox {
            Holding {
                objectName: "tokens"
                currency: "token"

                Button { objectName: "earnTokens"; key: "earn_more"; compact: true; Layout.fillWidth: true }
            }
            Holding {
                objectName: "tickets"
                currency: "ticket"

                Button { objectName: "aboutTickets"; key: "about_ticket"; compact: true; Layout.fillWidth: true }
            }
        }
        Card {
            padding: Theme.s
            topPadding: Theme.xs
            bottomPadding: Theme.xs
            spacing: 0

            MenuItem {
                id: kyc

                property color tone: "#FF8000"
                property string mark: "schedule"

                objectName: "kyc"
                key: "kyc_status"
                glyph: "verified_user"
                states: [
                    State { name: "missing" },
                    State { name: "processing"; PropertyChanges { target: kyc; tone: "#FDD200" } },
                    State { name: "approved"; PropertyChanges { target: kyc; tone: "#00D64D"; mark: "check_circle" } },
                    State { name: "rejected"; PropertyChanges { target: kyc; tone: "#FF3C38"; mark: "error" } }
                ]

                Icon { objectName: "statusIcon"; name: kyc.mark; size: 44; color: kyc.tone }
                Caption { objectName: "status"; bold: true; color: kyc.tone }
            }
            MenuItem {
                objectName: "coupons"
                key: "my_coupons"
                glyph: "local_offer"
                tint: Theme.gold

                Caption { key: "redeem" }
            }
            MenuItem { objectName: "specialCode"; key: "wallet_special_code"; glyph: "redeem"; tint: Theme.success }
            MenuItem { objectName: "contact"; key: "support_description"; glyph: "headset_mic"; tint: Theme.violet }
        }
        HBox {
            centered: true

            LinkButton { objectName: "terms"; key: "t_and_c"; textColor: Theme.muted; size: 30 }
            LinkButton { objectName: "privacy"; key: "privacy_policy"; textColor: Theme.muted; size: 30 }
        }
    }
}
