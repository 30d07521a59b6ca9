import Kit

Page {
    key: "Tournaments"
    actions: [
        Amount { text: "1,250" },
        IconButton {
            name: "chat"
            Badge { text: "12"; anchors.right: parent.right }
        }
    ]
    footer: NavBar {
        Layout.margins: -Theme.m
        Layout.topMargin: 0

        NavButton { glyph: "people"; text: "Social" }
        NavButton { glyph: "sports_esports"; text: "My games" }
        NavButton { glyph: "home"; text: "Home"; selected: true }
        NavButton { glyph: "account_balance_wallet"; text: "Wallet" }
        NavButton { glyph: "person"; text: "Profile" }
    }

    Tabs {
        Tab { text: "Tournaments"; selected: true }
        Tab { text: "Challenges" }
    }
    ScrollView {
        CardButton {
            HBox {
                Picture { name: "trophy"; size: Theme.avatarSize }
                VBox {
                    spacing: 0
                    Heading { text: "Sunday Canal Cup" }
                    Caption { text: "Ends in 2h 14m" }
                }
                Tag { text: "LIVE"; tint: Theme.success }
            }
            HBox {
                Amount { text: "25,000"; color: Theme.gold; size: Theme.displaySize * 0.8 }
                Spacer {}
                PrimaryButton { compact: true; picture: "token"; text: "Join for 20" }
            }
            ProgressBar { fill: 0.62 }
            HBox {
                Stat { key: "Players"; text: "620/1000" }
                Divider {}
                Stat { key: "Winners"; text: "40%" }
                Divider {}
                Stat { key: "Best"; text: "8,914" }
            }
        }
        Card {
            HBox {
                spacing: Theme.m
                Avatar {}
                VBox {
                    spacing: 0
                    Heading { text: "आरव शर्मा 🎉😀" }
                    Caption { text: "A line that is far too long for the room that it has been given" }
                }
                Button { compact: true; glyph: "person_add"; text: "Add" }
            }
            Divider {}
            KeyValue { key: "Winnings"; text: "₹ 840"; color: Theme.gold }
            RichLabel {
                markup: '<alpha=#88>Balance:<alpha=#FF>  <size=50><sprite=2></size> 120  <size=50><sprite=1></size> 45\n'
                      + '•<indent=3.57%>The <b>best</b> of your races counts, and a <color="yellow">tie</color> shares '
                      + 'the prize. See the <link="https://example.org">terms</link>.</indent>\n'
                      + '<size=60>₹99</size><voffset=0.4em><size=33> off</size></voffset> <i>broken</i>'
            }
        }
        ScrollRow {
            Repeater {
                model: ["cash", "token", "ticket", "bonus", "winnings", "goodie", "voucher", "voucher_blue", "coupon",
                        "coin", "gem", "star", "medal"]
                Picture { required property string modelData; name: modelData; size: 1.4 * Theme.iconSize }
            }
        }
        Card {
            padding: Theme.s
            spacing: 0
            MenuItem { glyph: "history"; text: "Transactions" }
            MenuItem { glyph: "card_giftcard"; text: "Refer and earn"; tint: Theme.gold; Tag { text: "NEW" } }
        }
    }
}
