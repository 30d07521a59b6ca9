import Kit

PlayerRow {
    Button { objectName: "chat"; key: "chat"; glyph: "chat_bubble"; compact: true }
    Button { objectName: "battle"; key: "battle"; glyph: "flash_on"; compact: true; color: Theme.faded(Theme.gold, 0.16); textColor: Theme.gold }
    Spinner { objectName: "loading"; visible: false; size: Theme.iconSize }
}
