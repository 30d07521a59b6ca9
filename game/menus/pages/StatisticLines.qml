import Kit

GridBox {
    objectName: "lines"
    spacing: Theme.m
    Layout.fillHeight: true

    component Line: Item {
        id: line

        property alias glyph: icon.name
        property alias name: label.objectName
        property color tint: Theme.accent

        Layout.fillWidth: true
        Layout.fillHeight: true

        Plate { anchors.fill: parent; color: Theme.faded(Theme.raised, 0.7) }
        Plate { width: 96; height: line.height; color: line.tint }
        Icon { id: icon; x: 22; anchors.verticalCenter: parent.verticalCenter; size: 52; color: Theme.ink }
        Heading { id: label; size: 28; anchors { fill: parent; leftMargin: 124; rightMargin: Theme.m } }
    }

    Line { name: "highScore"; glyph: "emoji_events"; tint: Theme.primary }
    Line { name: "totalGames"; glyph: "sports_score" }
    Line { name: "longestRun"; glyph: "straighten"; tint: Theme.primary }
    Line { name: "totalDistance"; glyph: "waves" }
    Line { name: "mostCoins"; glyph: "stars"; tint: Theme.primary }
    Line { name: "totalCoins"; glyph: "savings" }
}
