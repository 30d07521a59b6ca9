import Kit

Card {
    id: row

    property bool own: false
    // 0 for ranks that win nothing.
    property int firstRank: 0

    padding: Theme.m
    topPadding: Theme.s
    bottomPadding: Theme.s
    radius: Theme.controlRadius
    color: own ? Theme.raised : Theme.surface
    border.color: own ? Theme.gold : color

    HBox {
        Emblem {
            name: row.firstRank === 1 ? "emoji_events" : row.firstRank > 0 ? "military_tech" : "remove"
            tint: row.firstRank === 1 ? Theme.gold : row.firstRank > 0 ? Theme.accent : Theme.muted
            size: 76
        }
        VBox {
            spacing: 0

            Label { objectName: "rank"; bold: true }
            Caption { objectName: "myRank"; color: Theme.gold }
        }
        RewardPair { objectName: "rewards"; color: row.firstRank > 0 ? Theme.gold : Theme.muted }
    }
}
