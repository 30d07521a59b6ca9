import Kit
import "../../common"
import "../lists"

Page {
    component Action: Button {
        implicitHeight: 112
        Layout.fillWidth: true
    }

    key: "player_profile_header"
    actions: HBox {
        objectName: "tools"
        spacing: 0

        IconButton { objectName: "admin"; name: "security"; textColor: Theme.gold }
        IconButton { objectName: "options"; name: "more_vert" }
    }
    footer: ButtonRow {
        objectName: "chatPanel"

        Button { objectName: "chat"; key: "chat"; glyph: "chat_bubble" }
        GoldButton { objectName: "battle"; key: "battle"; glyph: "flash_on" }
    }
    overlays: [
        PageLoading { objectName: "busy" },
        AdminPanel { objectName: "adminPanel" }
    ]

    EmptyState { objectName: "unavailable"; key: "profile_unavailable"; glyph: "person" }
    ScrollView {
        objectName: "profile"
        spacing: Theme.s

        HeroCard {
            spacing: Theme.m

            HBox {
                spacing: Theme.m

                Pressable {
                    objectName: "picture"
                    implicitWidth: 256
                    implicitHeight: 256
                    radius: width / 2
                    background: Rectangle { radius: width / 2; color: "#59ffffff" }

                    PlayerAvatar { size: 240; ground: Theme.paper; anchors.centerIn: parent }
                }
                VBox {
                    spacing: Theme.xs
                    Layout.fillWidth: true

                    HBox {
                        spacing: Theme.xs

                        Heading { objectName: "playerName"; size: Theme.titleSize; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth + 1 }
                        Icon { objectName: "pro"; name: "stars"; size: 52; color: Theme.gold }
                        Spacer {}
                    }
                    Label { objectName: "place"; size: 34; color: "#d6e6ff"; Layout.preferredHeight: text ? implicitHeight : 0 }
                    HBox {
                        spacing: Theme.xs
                        Layout.topMargin: Theme.xs

                        Tag { objectName: "zodiac"; tint: "#ffe08a" }
                        Tag { objectName: "male"; key: "male"; tint: "#bfe0ff" }
                        Tag { objectName: "female"; key: "female"; tint: "#ffc4d6" }
                        Spacer {}
                    }
                }
            }
            HBox {
                ProfileCount { key: "likes"; figure: "likes"; glyph: "favorite"; tint: "#ff8fa3"; feedback: false }
                ProfileCount { key: "friends"; figure: "friends"; glyph: "people"; tint: "#9fd0ff"; feedback: false }
            }
        }
        HBox {
            // The friend mark stands over the buttons of the way there.
            Slot {
                Layout.fillHeight: false

                HBox {
                    objectName: "beforeAccept"

                    Action {
                        objectName: "add"
                        // Its second look tells that the request has gone.
                        property bool sent: false

                        key: sent ? "requested" : "add_friend"
                        glyph: sent ? "schedule" : "person_add"
                        color: "#168a55"
                        textColor: "white"
                        // Not to be tapped again: grey, and as strong as the first look.
                        disabledTextColor: Qt.rgba(0.5, 0.5, 0.5, 1)
                        disabledOpacity: 1
                    }
                    Action { objectName: "accept"; key: "acc_req"; glyph: "how_to_reg"; color: Theme.primary; textColor: Theme.ink; visible: false }
                }
                Card {
                    objectName: "afterAccept"
                    implicitHeight: 112
                    radius: Theme.controlRadius
                    color: Qt.tint(Theme.background, Theme.faded(Theme.success, 0.14))
                    overlays: HBox {
                        anchors.centerIn: parent

                        Icon { name: "check_circle"; size: 50; color: Theme.success }
                        Label { key: "you_are_friends"; bold: true; color: Theme.success }
                    }
                }
            }
            Action {
                objectName: "like"
                key: selected ? "liked" : "like"
                glyph: selected ? "favorite" : "favorite_border"
                color: selected ? Theme.faded(Theme.danger, 0.16) : Theme.raised
                textColor: selected ? Theme.danger : Theme.text
                Layout.fillWidth: false
                Layout.preferredWidth: 320
            }
        }
        ProfileSections { noGamesKey: "no_fav_games" }
        PromoBanner { objectName: "promo"; Layout.topMargin: Theme.xs }
    }
}
