import Kit
import "../../common"

Page {
    component Player: Pressable {
        property alias nameKey: name.key

        implicitHeight: column.implicitHeight
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Accessible.name: name.text

        contentItem: VBox {
            id: column

            PlayerAvatar { size: 200; Layout.alignment: Qt.AlignHCenter }
            Label { id: name; objectName: "name"; bold: true; centered: true }
        }
    }

    component Wins: Heading {
        size: 76
        color: Theme.gold
        centered: true
        Layout.preferredWidth: 120
    }

    key: "bz_header"

    Card {
        topPadding: Theme.l
        bottomPadding: Theme.l
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.surface, Theme.faded(Theme.violet, 0.4)) }
            GradientStop { position: 1; color: Theme.surface }
        }

        HBox {
            Player { objectName: "me"; nameKey: "you"; feedback: false }
            VBox {
                spacing: 0
                Layout.fillWidth: false

                Picture { name: "swords"; size: 96; Layout.alignment: Qt.AlignHCenter }
                HBox {
                    spacing: 0

                    Wins { objectName: "myWins" }
                    Heading { text: ":"; color: Theme.muted }
                    Wins { objectName: "opponentWins" }
                }
                Caption { key: "bz_wins"; centered: true }
            }
            Player { objectName: "opponent" }
        }
    }
    Label { key: "bz_desc"; bold: true; Layout.topMargin: Theme.s }
    ScrollView {
        objectName: "list"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Card {
            GridBox { objectName: "games"; columns: 4; rowSpacing: Theme.l; Layout.fillWidth: false; Layout.alignment: Qt.AlignHCenter }
            EmptyState { objectName: "empty"; glyph: "sports_esports"; key: "bz_no_games" }
        }
    }
    // The fee choice in place, which this screen keeps hidden.
    Item { objectName: "feesSelection"; visible: false; Layout.fillWidth: true }
}
