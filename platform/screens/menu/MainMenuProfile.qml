import Kit
import "../common"

TabPane {
    // A figure with its glyph, on the hero card.
    component Count: Pressable {
        id: count

        property alias glyph: icon.name
        property alias tint: icon.color
        property alias figure: value.objectName

        implicitHeight: 104
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        background: Rectangle { radius: count.radius; color: count.feedback && count.hovered ? "#33ffffff" : "#1fffffff" }

        HBox {
            anchors.centerIn: parent

            Icon { id: icon; size: 48 }
            Heading { id: value }
            Caption { text: count.text; color: "#e3ddff" }
        }
    }

    component Figure: Card {
        id: card

        property alias picture: icon.name
        property alias figure: value.objectName
        property alias tone: value.color
        property alias key: caption.key

        padding: Theme.s
        topPadding: Theme.m
        spacing: Theme.xs / 2
        Layout.preferredWidth: 1
        Layout.fillHeight: true

        Picture { id: icon; size: 76; Layout.alignment: Qt.AlignHCenter }
        Label { id: value; size: 50; bold: true; centered: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 28 }
        Body { id: caption; size: 28; centered: true; lineHeight: 1; Layout.fillHeight: true; verticalAlignment: Text.AlignTop }
    }

    component Header: Label {
        bold: true
        Layout.topMargin: Theme.xs
    }

    overlays: CardButton {
        objectName: "notice"
        Accessible.name: hint.text
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: parent.top; leftMargin: Theme.m; rightMargin: Theme.m }
        color: Theme.gold

        HBox {
            Icon { name: "edit"; color: Theme.ink }
            Body { id: hint; key: "complete_your_profile"; bold: true; color: Theme.ink; Layout.fillWidth: true }
        }
    }

    ScrollView {
        spacing: Theme.s

        HeroCard {
            from: "#6549d6"
            to: "#27307f"
            spacing: Theme.m

            HBox {
                spacing: Theme.m

                Rectangle {
                    implicitWidth: 256
                    implicitHeight: 256
                    radius: width / 2
                    color: "#59ffffff"

                    PlayerAvatar { size: 240; anchors.centerIn: parent }
                }
                VBox {
                    spacing: Theme.xs
                    Layout.fillWidth: true

                    HBox {
                        spacing: Theme.xs

                        Title { objectName: "playerName"; wrapMode: Text.NoWrap; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth + 1 }
                        Icon { objectName: "pro"; name: "stars"; size: 52; color: Theme.gold; visible: false }
                        Icon { objectName: "admin"; name: "security"; size: 48; visible: false }
                        Spacer {}
                    }
                    Label { objectName: "place"; size: 34; color: "#e3ddff"; Layout.preferredHeight: text ? implicitHeight : 0 }
                    HBox {
                        Layout.topMargin: Theme.xs

                        Button { objectName: "edit"; key: "edit_profile"; glyph: "edit"; compact: true; color: Theme.paper; textColor: "#3a2a96"; implicitHeight: 80; size: 32 }
                        Tag { objectName: "zodiac"; tint: "#ffe08a" }
                        Spacer {}
                    }
                }
            }
            HBox {
                Count { objectName: "likers"; key: "likes"; figure: "likes"; glyph: "favorite"; tint: "#ff8fa3" }
                Count { key: "friends"; figure: "friends"; glyph: "people"; tint: "#9fd0ff"; feedback: false }
            }
        }
        VBox {
            objectName: "aboutPanel"
            visible: false

            Header { objectName: "aboutHeader" }
            Card { Body { objectName: "about"; color: Theme.text } }
        }
        Header { objectName: "statsHeader" }
        HBox {
            Figure { picture: "winnings"; figure: "cashWon"; key: "cash_won"; tone: Theme.gold }
            Figure { picture: "trophy"; figure: "tournamentsPlayed"; key: "trns_played" }
            Figure { picture: "bolt"; figure: "challengesPlayed"; key: "chlngs_played" }
        }
        HBox {
            Label { objectName: "gamesHeader"; bold: true; Layout.fillWidth: true; Layout.preferredHeight: 76 }
            LinkButton { objectName: "seeAll"; key: "see_all"; implicitHeight: 76 }
        }
        ScrollRow { objectName: "games" }
        Card {
            objectName: "noGames"
            visible: false

            Body { key: "no_my_fav_games"; centered: true }
        }
        PromoBanner { objectName: "promo"; Layout.topMargin: Theme.xs }
        Item { implicitHeight: Theme.xs }
    }
}
