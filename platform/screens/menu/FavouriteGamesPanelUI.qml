import Kit

Page {
    key: "fav_games"

    Slot {
        EmptyState { objectName: "empty"; key: "no_fav_games"; glyph: "videogame_asset" }
        ScrollView { objectName: "games"; spacing: Theme.s }
    }
}
