import Kit
import "../parts"

CardButton {
    id: row

    property bool finished: false
    property bool urgent: false
    property bool hasWon: false
    readonly property color captionColor: "#667582"
    readonly property color valueColor: "#105C9A"

    color: finished ? "#e3e8f0" : "#EFF9FE"

    HBox {
        Item {
            implicitWidth: 96
            implicitHeight: 96

            Picture { objectName: "gameIcon"; name: "trophy"; size: 96; crop: true; radius: Theme.s }
            Spinner { objectName: "gameIconLoading"; size: 60; visible: false; anchors.centerIn: parent }
        }
        VBox {
            spacing: 0

            Heading { objectName: "name"; color: row.finished ? "#0F2E4D" : "#2E75D9" }
            Caption { objectName: "game"; color: row.captionColor }
        }
        Tag { objectName: "live"; key: "live"; tint: "#e0323c" }
    }
    HBox {
        spacing: Theme.m

        Card {
            color: row.finished ? "#F6F6F6" : "white"
            border.width: 0
            radius: Theme.controlRadius
            padding: Theme.s
            Layout.fillWidth: false
            Layout.preferredWidth: 300

            PrizePool { objectName: "pool"; color: "#0F2E4D"; cashColor: "#103655"; captionColor: row.captionColor }
        }
        VBox {
            spacing: Theme.xs
            Layout.preferredWidth: 1

            Caption { key: "entry_fee_label"; color: row.captionColor }
            Amount { objectName: "fee"; color: row.valueColor }
        }
        VBox {
            spacing: Theme.xs
            Layout.preferredWidth: 1

            Caption { key: "your_rank"; color: row.captionColor }
            Heading { objectName: "rank"; color: row.valueColor }
        }
    }
    HBox {
        VBox {
            spacing: Theme.xs / 2

            HBox {
                spacing: Theme.xs

                Caption { objectName: "timerCaption"; color: row.captionColor }
                Caption { objectName: "timer"; bold: true; color: row.urgent ? "#FF592F" : "#021B43"; Layout.fillWidth: true }
            }
            RichLabel { objectName: "dates"; size: 28; color: row.captionColor }
        }
        GoldButton { objectName: "play"; implicitWidth: 270; implicitHeight: 100 }
    }
    Card {
        objectName: "outcome"
        color: row.hasWon ? "#8BC382" : "#9EBCD9"
        border.width: 0
        radius: Theme.s
        padding: Theme.s
        spacing: Theme.xs

        HBox {
            objectName: "won"

            Label { objectName: "wonCaption"; bold: true; color: Theme.ink; Layout.fillWidth: true }
            RewardPair { objectName: "rewards"; separator: ","; color: Theme.ink; noteColor: Theme.ink }
        }
        Body { objectName: "notice"; size: Theme.captionSize; centered: true; color: Theme.ink }
        Tag {
            objectName: "collect"
            key: "my_games_clct_cpns"
            tint: Theme.gold
            color: Theme.ink
            visible: false
            Layout.alignment: Qt.AlignCenter
        }
    }
}
