import Kit
import "../challenges/rows"
import "../common"
import "../social/lists"

TabPane {
    HeroCard {
        objectName: "game"
        from: "#0e8fc9"
        to: "#14449e"

        HBox {
            spacing: Theme.m

            GameIcon { size: 196 }
            VBox {
                spacing: Theme.xs / 2
                Layout.fillWidth: true

                HBox {
                    Title { objectName: "name"; size: 60; wrapMode: Text.NoWrap; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth + 1 }
                    Tag { objectName: "category"; tint: Theme.text; opacity: text ? 1 : 0 }
                    Spacer {}
                    IconButton { objectName: "watch"; name: "play_circle_outline"; size: 84; visible: false }
                    IconButton { objectName: "about"; key: "about_the_game"; name: "info_outline"; size: 84; visible: false }
                }
                Body { objectName: "description"; size: 29; color: "#dcecff"; lineHeight: 1; maximumLineCount: 4; elide: Text.ElideRight }
            }
        }
    }
    Tabs {
        SubTab { objectName: "tournamentsTab"; key: "tournaments"; badge: "newTournaments" }
        SubTab { objectName: "challengesTab"; key: "challenges"; badge: "newChallenges" }
        Tab { objectName: "leaguesTab"; key: "leagues" }
    }
    Slot {
        ListSkeleton { objectName: "skeleton" }
        Slot {
            objectName: "pages"

            ScrollView {
                objectName: "tournamentsPage"
                spacing: Theme.s

                Caption { objectName: "poweredBy"; key: "powered_by"; visible: false; centered: true }
                PromoBanner { objectName: "promo" }
                VBox { objectName: "tournaments" }
                EmptyState { objectName: "noTournaments"; glyph: "flag"; implicitHeight: 640; Layout.fillHeight: false }
            }
            Slot {
                objectName: "challengesPage"
                visible: false

                EmptyState { objectName: "noChallenges"; glyph: "flash_on" }
                ScrollView {
                    objectName: "challengeList"
                    spacing: Theme.s

                    QuickChallengePanel { objectName: "quick" }
                    VBox { objectName: "challenges"; Layout.bottomMargin: Theme.m }
                }
            }
            EmptyState { objectName: "leaguesPage"; key: "coming_soon"; glyph: "stars"; tint: Theme.gold; visible: false }
        }
    }
}
