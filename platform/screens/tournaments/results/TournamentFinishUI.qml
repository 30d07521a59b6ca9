import Kit
import "../../common"
import "../parts"

Page {
    id: page

    property bool hasWon: false

    actions: HBox { objectName: "wallet" }
    footer: [
        GoldButton { objectName: "collect"; key: "collect_coupons"; picture: "coupon" },
        HBox {
            objectName: "tools"

            ToolButton { objectName: "prizeBreakup"; key: "btn_prize_breakup"; glyph: "emoji_events" }
            ToolButton { objectName: "leaderboard"; key: "btn_leaderboard"; glyph: "leaderboard" }
            ToolButton { objectName: "share"; key: "btn_share"; glyph: "share" }
        },
        PrimaryButton { objectName: "home"; key: "home" }
    ]

    Item {
        implicitHeight: 250
        Layout.fillWidth: true

        Picture { objectName: "rays"; name: "rays"; size: 620; color: Theme.gold; anchors.centerIn: parent; visible: false }
        Sparks { objectName: "sparks"; anchors.fill: parent; size: 60 }
        Portrait {
            objectName: "miniMe"
            size: 220
            ring: page.hasWon ? Theme.gold : Theme.line
            feedback: false
            anchors.centerIn: parent
        }
    }
    ScrollView {
        objectName: "outcome"
        spacing: Theme.s
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rectangle {
            implicitWidth: 680
            implicitHeight: 112
            radius: Theme.controlRadius
            color: page.hasWon ? "#0573D1" : "#95572F"
            Layout.alignment: Qt.AlignCenter

            Rectangle {
                anchors { fill: parent; bottomMargin: Theme.xs }
                radius: parent.radius
                color: page.hasWon ? "#00AAFF" : "#EC8715"

                Heading { objectName: "status"; anchors.centerIn: parent; size: Theme.titleSize }
            }
        }
        Card {
            spacing: Theme.s * 0.8

            Heading { objectName: "name"; centered: true }
            HBox {
                centered: true

                Caption { objectName: "game" }
                Tag { objectName: "ended"; key: "trn_ended"; tint: Theme.muted }
                Tag { objectName: "collected"; key: "coupons_collected"; tint: Theme.success }
            }
            HBox {
                Layout.topMargin: Theme.xs

                Stat { objectName: "rank"; key: "rank"; size: Theme.titleSize }
                Stat { objectName: "score"; key: "score"; size: Theme.titleSize }
            }
            Divider {}
            HBox {
                Label { key: "you_have_won"; color: Theme.muted; Layout.fillWidth: true }
                RewardPair { objectName: "headline"; size: Theme.titleSize }
            }
            RichLabel { objectName: "tickets"; sprites: ["arrow", "cash", "ticket"]; centered: true; color: Theme.gold }
        }
        EmptyState { objectName: "noReward"; glyph: "sentiment_neutral"; key: "trn_no_reward"; implicitHeight: 340 }
        HBox { objectName: "rewardPanels" }
    }

    Template {
        objectName: "rewardPanel"

        Card {
            property color tint

            color: Qt.tint(Theme.background, tint)
            padding: Theme.s
            spacing: Theme.xs / 2
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Picture { objectName: "icon"; size: 110; Layout.alignment: Qt.AlignCenter }
            Title { objectName: "count"; size: Theme.headingSize; centered: true }
            Caption { objectName: "kind"; centered: true; color: Theme.text }
        }
    }
}
