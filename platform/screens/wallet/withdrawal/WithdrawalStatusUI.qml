import Kit
import "../parts"

Page {
    key: "withdraw_cash_header"
    footer: [
        HBox {
            centered: true
            spacing: 0

            Caption { objectName: "queries" }
            LinkButton { objectName: "contact"; key: "contact_us" }
        },
        PrimaryButton { objectName: "ok"; key: "ok" }
    ]
    overlays: LoadingPanel { objectName: "loading" }

    EmptyState { objectName: "unsettled"; glyph: "hourglass_empty"; key: "withdraw_unknown_desc"; visible: false }
    ScrollView {
        objectName: "result"

        OutcomePanel { objectName: "outcome" }
        Card {
            spacing: Theme.m

            Title { objectName: "amount" }
            Divider {}
            ReferenceLine { objectName: "order"; key: "tnxn_id" }
        }
    }
}
