import Kit

// The pause menu, with its children above the buttons, and the countdown that follows it.
Item {
    default property alias details: details.data

    RacePopup {
        objectName: "pauseMenu"
        arrives: false  // its handler fades it in
        title: "Paused"
        panelWidth: 500

        VBox { id: details }
        PrimaryButton { objectName: "resume"; text: "Resume"; glyph: "play_arrow"; hotkey: Qt.Key_Return }
        Button { objectName: "restart"; text: "Restart"; glyph: "replay" }
        Button { objectName: "home"; text: "Home"; glyph: "home" }
    }
    Countdown { objectName: "resumeCountdown"; visible: false }
}
