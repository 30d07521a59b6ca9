import Kit

Page {
    component Balance: VBox {
        property alias currency: amount.currency

        spacing: Theme.xs
        Layout.preferredWidth: 1

        Amount { id: amount; objectName: "count"; Layout.alignment: Qt.AlignCenter }
        Caption { objectName: "caption"; centered: true }
    }

    key: "trns_history_header"

    Card {
        color: Theme.raised
        padding: Theme.s
        topPadding: Theme.m
        bottomPadding: Theme.m

        HBox {
            Balance { objectName: "cash"; currency: "cash" }
            Balance { objectName: "tokens"; currency: "token" }
            Balance { objectName: "tickets"; currency: "ticket" }
        }
    }
    DropDown { objectName: "tabs" }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { objectName: "list"; anchors.fill: parent }
        EmptyState { objectName: "empty"; anchors.fill: parent; glyph: "receipt" }
        Spinner { objectName: "loading"; anchors.centerIn: parent }
        VBox {
            objectName: "failed"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width

            EmptyState { glyph: "cloud_off"; key: "wallet_load_failed" }
            Button { objectName: "retry"; key: "btn_retry"; compact: true; Layout.alignment: Qt.AlignCenter }
        }
    }
}
