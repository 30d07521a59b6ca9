import Kit

Stage {
    sortOrder: 30

    component Hint: Label { bold: true; Layout.rightMargin: Theme.l }
    component Steering: HBox {
        KeyCap { glyph: "arrow_back" }
        KeyCap { glyph: "arrow_forward" }
        Caption { text: "or" }
        KeyCap { text: "A" }
        KeyCap { text: "D" }
        Label { text: "Steer"; bold: true; Layout.rightMargin: Theme.l }
    }

    Countdown { objectName: "countdown" }
    Tutorial {
        objectName: "collectTutorial"
        title: "Collect these"
        tint: Theme.success
        hints: [Steering {}, KeyCap { text: "SPACE" }, Hint { text: "Nitro" }, KeyCap { text: "ESC" }, Hint { text: "Pause" }]

        Lesson { picture: "coin"; title: "Coins"; text: "Spend them on powerups." }
        Lesson { picture: "banners/collect_magnet"; title: "Magnet"; text: "Pulls in every coin nearby." }
        Lesson { picture: "banners/collect_2x"; title: "Multiplier"; text: "Coins score double for a while." }
        Lesson { picture: "shell/nitro"; title: "Nitro"; text: "A boost that nothing can stop." }
    }
    Tutorial {
        objectName: "avoidTutorial"
        title: "Avoid these"
        tint: Theme.danger
        hints: [Steering {}, Icon { name: "favorite"; color: Theme.danger }, Hint { text: "The race ends when your health is gone" }]

        Lesson { picture: "shell/barrel"; title: "Barrels"; text: "They slow you down and hurt." }
        Lesson { picture: "shell/boat"; title: "Boats"; text: "Shave past for a near-miss bonus." }
        Lesson { picture: "shell/rock"; title: "Rocks"; text: "Never meet one head-on." }
        Lesson { picture: "shell/bomb"; title: "Bombs"; text: "Watch out for the helicopter." }
    }
    Tutorial {
        objectName: "checkPointTutorial"
        title: "Make your escape"
        hints: [KeyCap { glyph: "arrow_upward" }, Hint { text: "Throttle" }, KeyCap { glyph: "arrow_downward" }, Hint { text: "Brake" }, Steering {}]

        Lesson { picture: "shell/throttle"; title: "You drive"; text: "Hold the throttle, or the jet ski stops." }
        Lesson { picture: "shell/flag"; title: "Beat the clock"; text: "Reach the flag before the time is up." }
        Lesson { picture: "star"; title: "Earn stars"; text: "The faster you are, the more you get." }
    }
    Question { objectName: "confirmRestart"; title: "Restart?"; text: "This run ends and a new one begins." }
    Question { objectName: "confirmExit"; title: "Leave the race?"; text: "This run ends and you go back to the menu." }
}
