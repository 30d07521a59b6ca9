import Kit
import "../parts"

Page {
    key: "add_cash_header"
    footer: VBox {
        objectName: "actions"

        ButtonRow {
            objectName: "unpaid"

            QuietButton { objectName: "contact"; key: "payment_contact_us" }
            Button { objectName: "retry"; key: "payment_retry" }
        }
        Button { objectName: "addMore"; key: "add_more_cash" }
        PrimaryButton { objectName: "home"; key: "back_to_home" }
    }

    Card {
        color: Theme.sunken

        RichLabel { objectName: "balance"; centered: true; bold: true }
    }
    ScrollView {
        objectName: "result"

        OutcomePanel { objectName: "outcome" }
        Card {
            objectName: "bonus"

            Heading { key: "bonus_rewards"; centered: true; color: Theme.gold }
            HBox { objectName: "rewards"; centered: true; spacing: Theme.xl }
        }
        Card {
            objectName: "adviceCard"

            Body { objectName: "advice"; centered: true; color: Theme.text }
        }
        Body { objectName: "details"; centered: true; size: Theme.captionSize }
    }
    Template {
        objectName: "RewardItem"

        HBox {
            Layout.fillWidth: false

            Picture { objectName: "picture"; size: Theme.compactHeight }
            Heading { objectName: "count"; size: Theme.titleSize }
        }
    }
}
