import Kit
import "../common"
import "../social/profiles"

TabPane {
    overlays: Card {
        objectName: "notice"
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
                ProfileCount { objectName: "likers"; key: "likes"; figure: "likes"; glyph: "favorite"; tint: "#ff8fa3" }
                ProfileCount { key: "friends"; figure: "friends"; glyph: "people"; tint: "#9fd0ff"; feedback: false }
            }
        }
        ProfileSections { noGamesKey: "no_my_fav_games" }
        PromoBanner { objectName: "promo"; Layout.topMargin: Theme.xs }
        Item { implicitHeight: Theme.xs }
    }
}
