import Kit

TabPane {
    Tabs {
        Tab { objectName: "tournamentsTab"; key: "tournaments" }
        Tab { objectName: "challengesTab"; key: "challenges" }
        Tab { objectName: "leaguesTab"; key: "leagues" }
    }
    Slot {
        Slot {
            objectName: "tournamentsPage"

            ListSkeleton { objectName: "skeleton"; rowHeight: 330 }
            Slot {
                objectName: "content"

                EmptyState { objectName: "empty"; key: "mygames_empty_trns_desc"; glyph: "flag"; visible: false }
                ScrollView {
                    objectName: "sections"
                    spacing: Theme.s

                    HistorySectionPanel { objectName: "YetToStartContent"; tint: Theme.gold }
                    HistorySectionPanel { objectName: "OngoingContent"; tint: Theme.success }
                    HistorySectionPanel { objectName: "CompletedContent" }
                    Item { implicitHeight: Theme.xs }
                }
            }
        }
        Slot {
            objectName: "challengesPage"

            ListSkeleton { objectName: "skeleton"; rowHeight: 330 }
            Slot {
                objectName: "content"

                EmptyState { objectName: "empty"; key: "no_chlng_history"; glyph: "flash_on"; visible: false }
                RecyclingList { objectName: "history" }
            }
        }
        EmptyState { objectName: "leaguesPage"; key: "coming_soon"; glyph: "stars"; tint: Theme.gold }
    }
}
