import Kit

Pane {
    padding: 0
    spacing: Theme.s

    Tabs {
        Tab { objectName: "prizesTab"; key: "prize_breakup" }
        Tab { objectName: "rulesTab"; key: "trn_rules" }
    }
    ScrollView {
        objectName: "scroll"
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            objectName: "prizes"

            Card {
                objectName: "standAChance"
                padding: Theme.l

                Emblem { name: "redeem"; tint: Theme.violet }
                Body { objectName: "description"; centered: true }
            }
            Card {
                objectName: "pooled"

                HBox {
                    Heading { key: "p_trnt"; Layout.fillWidth: true }
                    // A positioner of its own: the count is filled in as the card is shown, and the row took
                    // the width of an empty count then, pushing it past the card's edge.
                    Row {
                        spacing: Theme.s
                        Caption { key: "player" }
                        Caption { objectName: "joined"; bold: true; color: Theme.text }
                    }
                }
                Body { key: "p_trnt_desc"; size: Theme.captionSize; color: Theme.muted }
                HBox {
                    IconButton { objectName: "minus"; name: "remove"; filled: true; size: 100 }
                    Heading { objectName: "simulated"; size: Theme.titleSize; centered: true; Layout.preferredWidth: 150 }
                    IconButton { objectName: "plus"; name: "add"; filled: true; size: 100 }
                    Spacer {}
                    Caption { key: "prize_pool" }
                    Amount { objectName: "simulatedPool"; color: Theme.gold; size: Theme.titleSize }
                }
                Tag { objectName: "cashWinners"; tint: Theme.success; Layout.alignment: Qt.AlignCenter }
                Body { objectName: "tooFew"; key: "p_tnt_rule"; size: Theme.captionSize; color: Theme.gold }
            }
            VBox { objectName: "prizeRows"; spacing: Theme.xs }
        }
        Card {
            objectName: "rules"

            RichLabel { objectName: "rulesText"; size: Theme.captionSize * 1.1 }
        }
    }
}
