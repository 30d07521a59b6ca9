import Kit
import "../framework"

MenuPage {
    Tabs {
        Layout.fillWidth: false
        Layout.preferredWidth: 480

        Tab { objectName: "achievements"; text: "Objectives"; selected: true }
        Tab { objectName: "stats"; text: "Stats" }
    }
    ScrollView { objectName: "cells"; spacing: Theme.s }
    EmptyState { objectName: "empty"; glyph: "task_alt"; text: "No objectives right now. Ride for a high score!"; Layout.fillHeight: true }
}
