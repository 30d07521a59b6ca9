import Kit

Stage {
    sortOrder: 20

    CheckPointResultPage {
        objectName: "success"
        title: "You escaped!"
        tint: Theme.success

        ButtonRow {
            spacing: Theme.m

            Button { objectName: "home"; text: "Home"; glyph: "home" }
            Button { objectName: "replay"; text: "Replay"; glyph: "replay" }
            PrimaryButton { objectName: "next"; text: "Next"; glyph: "play_arrow"; hotkey: Qt.Key_Return }
        }
    }
    CheckPointResultPage {
        objectName: "failure"
        title: "Time's up!"
        tint: Theme.danger

        ButtonRow {
            spacing: Theme.m

            Button { objectName: "home"; text: "Home"; glyph: "home" }
            Button { objectName: "upgrade"; text: "Upgrade"; glyph: "build" }
            PrimaryButton { objectName: "replay"; text: "Replay"; glyph: "replay"; hotkey: Qt.Key_Return }
        }
        Caption { objectName: "upgradeHint"; text: "You have enough coins for an upgrade."; centered: true; color: Theme.gold }
    }
}
