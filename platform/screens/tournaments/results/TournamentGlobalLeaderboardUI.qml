import Kit

Page {
    actions: HBox { objectName: "wallet" }

    VBox {
        objectName: "board"
        Layout.fillHeight: true

        Heading { objectName: "name"; color: Theme.gold }
        HBox {
            Layout.leftMargin: Theme.s
            Layout.rightMargin: Theme.s

            Caption { key: "rank"; Layout.preferredWidth: 150 }
            Caption { key: "player"; Layout.fillWidth: true }
            Caption { key: "top_score"; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 220 }
            Caption { key: "prize"; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 250 }
        }
        Slot {
            RecyclingList { objectName: "list"; spacing: Theme.xs }
            EmptyState { objectName: "empty"; glyph: "leaderboard"; key: "trn_no_scores" }
            LoadingPanel { objectName: "loading"; color: "transparent"; degreesPerSecond: 360 }
        }
        VBox { objectName: "ownRow" }
    }
}
