import Kit
import "../../shell"

// The right of the screen is the home dialog's.
Stage {
    sortOrder: -10

    component Entry: Button {
        color: Theme.surface
        borderColor: Theme.accent
        implicitHeight: 56
        size: 23
        Layout.fillWidth: true
    }

    component Shortcut: Pressable {
        id: shortcut

        property alias glyph: icon.name

        implicitHeight: 66
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        background: Plate {
            color: shortcut.hovered ? Theme.raised : Theme.surface
            border { width: Theme.stroke; color: Theme.line }
        }

        Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.s; color: Theme.accent }
        Label { y: 40; width: parent.width - Theme.xs; text: shortcut.text; size: 13; bold: true; centered: true }
    }

    component BuyButton: IconButton {
        anchors.right: parent.right
        y: Theme.m
        size: 48
        name: "add"
        color: Theme.success
        textColor: Theme.ink
    }

    Rectangle {
        width: 520
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.faded(Theme.background, 0.8) }
            GradientStop { position: 0.55; color: Theme.faded(Theme.background, 0.4) }
            GradientStop { position: 1; color: Theme.faded(Theme.background, 0) }
        }
    }
    Logo { x: Theme.l; y: Theme.xl + Theme.s; size: 86; rotation: -5 }
    VBox {
        objectName: "buttons"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.xl }
        width: 320
        spacing: 10

        PrimaryButton { objectName: "endless"; glyph: "play_arrow"; text: "Endless"; implicitHeight: 72; size: 32 }
        Entry { objectName: "checkpoint"; glyph: "flag"; text: "Escape mode" }
        Entry { objectName: "powerups"; glyph: "flash_on"; text: "PowerUps" }
        Entry {
            objectName: "challenge"
            glyph: "people"
            text: "Challenge"

            Badge { objectName: "waiting"; anchors { right: parent.right; top: parent.top; margins: -Theme.xs } text: "NEW"; visible: false }
        }
        HBox {
            objectName: "records"
            spacing: 10

            Shortcut { objectName: "profile"; glyph: "bar_chart"; text: "STATS" }
            Shortcut { objectName: "leaderboard"; glyph: "emoji_events"; text: "RANKS" }
            Shortcut { objectName: "objectives"; glyph: "task_alt"; text: "GOALS" }
        }
        HBox {
            objectName: "more"
            spacing: 10

            Shortcut { objectName: "options"; glyph: "settings"; text: "OPTIONS" }
            Shortcut { objectName: "invite"; glyph: "person_add"; text: "INVITE" }
            Shortcut { objectName: "moreGames"; glyph: "apps"; text: "MORE" }
        }
    }
    BuyButton { objectName: "coinStore"; anchors.rightMargin: 216; text: "Buy coins" }
    BuyButton { objectName: "gemsStore"; anchors.rightMargin: Theme.xl; text: "Buy gems" }
}
