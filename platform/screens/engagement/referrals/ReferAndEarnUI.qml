import Kit

Page {
    id: page

    // For a member of the referral programme.
    property bool special: false

    key: "refer_earn_header"
    // A member's disabled withdraw label is dimmed; the normal one keeps its colour.
    footer: Button { objectName: "withdraw"; key: "withdraw"; glyph: "account_balance_wallet"; disabledOpacity: page.special ? 0.33 : 1 }

    RichLabel { objectName: "balance"; centered: true }
    Card {
        color: Qt.tint(Theme.surface, Theme.faded(page.special ? Theme.violet : Theme.accent, 0.16))

        HBox {
            objectName: "programme"

            Tag { key: "u_code_header"; tint: Theme.gold }
            Spacer {}
            Caption { objectName: "endsIn" }
        }
        HBox {
            spacing: Theme.m

            Picture { name: "winnings"; size: Theme.avatarSize * 1.1 }
            VBox {
                spacing: Theme.xs / 2

                Title { key: page.special ? "u_earn_upto" : "earn_upto"; size: Theme.headingSize }
                Body { key: page.special ? "u_get_rewards_desc" : "get_rewards_desc"; size: Theme.captionSize }
            }
        }
        Card {
            color: Theme.sunken
            topPadding: Theme.s
            bottomPadding: Theme.s
            Layout.topMargin: Theme.xs

            HBox {
                VBox {
                    spacing: 0

                    Caption { key: page.special ? "u_referral_code" : "referral_code" }
                    Heading { objectName: "code"; size: Theme.titleSize; color: Theme.gold; font.letterSpacing: Theme.stroke * 2 }
                }
                IconButton { objectName: "copy"; name: "content_copy"; filled: true }
            }
        }
        PrimaryButton { objectName: "invite"; key: "invite_contacts"; glyph: "group_add" }
    }
    HBox {
        Card {
            objectName: "current"
            Layout.preferredWidth: 1

            Caption { key: "ref_current"; bold: true; centered: true }
            HBox {
                Stat { objectName: "referrals"; key: "cur_referrals" }
                Stat { objectName: "cash"; key: "cur_cash_earned"; color: Theme.gold }
            }
        }
        Card {
            objectName: "total"
            Layout.preferredWidth: 1

            Caption { key: "ref_total"; bold: true; centered: true }
            HBox {
                Stat { objectName: "referrals"; key: page.special ? "u_referrals" : "referrals" }
                Stat { objectName: "cash"; key: page.special ? "u_cash_earned" : "cash_earned"; color: Theme.gold }
            }
        }
    }
    Pressable {
        objectName: "referNow"
        feedback: false
        horizontalPadding: Theme.xs
        implicitHeight: implicitContentHeight
        Layout.fillWidth: true

        contentItem: HBox {
            Label { key: "refer_now"; bold: true }
            Caption {
                key: page.special ? "u_refer_friends_desc" : "refer_friends_desc"
                horizontalAlignment: Text.AlignRight
                Layout.fillWidth: true
            }
        }
    }
    ScrollView {
        objectName: "tiers"

        // The screen scrolls to a row by this spacing.
        VBox { objectName: "normalTiers"; spacing: 29.59 }
        VBox { objectName: "specialTiers"; spacing: 29.59 }
    }
}
