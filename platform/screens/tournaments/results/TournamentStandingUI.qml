import Kit
import "../parts"

Page {
    hasBack: false
    actions: [
        HBox { objectName: "wallet" },
        IconButton { objectName: "close"; name: "close" }
    ]
    footer: [
        HBox {
            ToolButton {
                objectName: "chat"
                key: "btn_chat_room"
                glyph: "forum"
                overlays: Badge {
                    objectName: "newMessages"
                    visible: false
                    anchors { top: parent.top; right: parent.right; margins: Theme.s }
                }
            }
            ToolButton { objectName: "prizeBreakup"; key: "btn_prize_breakup"; glyph: "emoji_events" }
            ToolButton { objectName: "leaderboard"; key: "btn_leaderboard"; glyph: "leaderboard" }
        },
        PrimaryButton { objectName: "playAgain" }
    ]

    Card {
        padding: Theme.l
        spacing: Theme.xs
        border.color: "#3553a8"
        gradient: Gradient {
            GradientStop { position: 0; color: "#23439c" }
            GradientStop { position: 1; color: "#16235a" }
        }

        Title { objectName: "name"; centered: true; maximumLineCount: 1 }
        Caption { objectName: "game"; centered: true }
        HBox {
            Layout.topMargin: Theme.m
            Layout.bottomMargin: Theme.m

            Stat { objectName: "latestScore"; key: "your_latest_score"; size: Theme.displaySize }
            Stat { objectName: "bestScore"; key: "best_score"; size: Theme.displaySize; color: Theme.gold }
        }
        Label { objectName: "timer"; size: Theme.captionSize * 1.1; centered: true; color: "#b4c6f2" }
    }
    Slot {
        VBox {
            VBox { objectName: "rows"; Layout.topMargin: Theme.s }
            Spacer {}
        }
        EmptyState { objectName: "unavailable"; glyph: "leaderboard"; key: "trn_unavailable" }
        LoadingPanel { objectName: "loading"; color: Theme.faded(Theme.background, 0.7); degreesPerSecond: 360 }
    }
}
