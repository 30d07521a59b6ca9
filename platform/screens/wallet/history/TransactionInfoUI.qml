import Kit
import "../parts"

Page {
    key: "trns_details_header"
    overlays: Spinner { objectName: "loading"; anchors.centerIn: parent }

    EmptyState { objectName: "unavailable"; glyph: "cloud_off"; key: "wallet_load_failed" }
    ScrollView {
        objectName: "record"

        Card {
            color: Theme.raised
            padding: Theme.l

            Emblem { name: "receipt" }
            Heading { objectName: "event"; centered: true }
            Caption { key: "trns_amount"; centered: true; Layout.topMargin: Theme.s }
            Display { objectName: "amount"; centered: true }
        }
        Card {
            spacing: Theme.m

            KeyValue { objectName: "source"; key: "trns_source" }
            KeyValue { objectName: "destination"; key: "trns_dest" }
            KeyValue { objectName: "app"; key: "trns_app" }
            KeyValue { objectName: "date"; key: "trns_date" }
            Divider {}
            ReferenceLine { objectName: "id"; key: "trns_id" }
        }
    }
}
