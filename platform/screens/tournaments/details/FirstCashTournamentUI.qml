import Kit
import "../../common"
import "../parts"

Page {
    hasBack: false
    actions: IconButton { objectName: "close"; name: "close" }
    footer: GoldButton { objectName: "play"; key: "first_cash_play"; glyph: "play_arrow" }
    overlays: PageLoading {
        objectName: "loading"
        color: Theme.background
        // The play button stays in reach: a tournament already shown can be played while the next is looked for.
        anchors.bottomMargin: Theme.controlHeight + 2 * Theme.m

        Label { key: "first_cash_loading"; anchors { centerIn: parent; verticalCenterOffset: 2 * Theme.xl } }
    }

    Card {
        padding: Theme.l
        border.color: "#3553a8"
        gradient: Gradient {
            GradientStop { position: 0; color: "#23439c" }
            GradientStop { position: 1; color: "#16235a" }
        }
        overlays: Sparks { objectName: "sparks"; width: parent.width; height: 300; size: 26 }

        Picture { name: "trophy"; size: 220; Layout.alignment: Qt.AlignCenter }
        Title { key: "first_cash_desc"; centered: true }
        Stat { objectName: "pool"; key: "prize_pool"; color: Theme.gold; size: Theme.displaySize }
    }
    Card {
        HBox {
            spacing: Theme.m

            Item {
                implicitWidth: 110
                implicitHeight: 110

                Picture { objectName: "gameIcon"; size: 110; crop: true; radius: Theme.controlRadius }
                Spinner { objectName: "gameIconLoading"; visible: false; anchors.centerIn: parent }
            }
            VBox {
                spacing: 0

                Heading { objectName: "name" }
                Caption { objectName: "game" }
            }
        }
        Divider {}
        HBox {
            Stat { objectName: "players"; key: "player" }
            Stat { objectName: "timer"; key: "ends_in" }
        }
    }
    Heading { key: "prize_breakup" }
    ScrollView { objectName: "prizes"; spacing: Theme.xs; Layout.fillWidth: true; Layout.fillHeight: true }
}
