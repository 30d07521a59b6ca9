import Kit

Page {
    key: "Options"
    scrim: "#1b9fc4"
    actions: [
        Amount { currency: "coin"; text: "12,480"; outlined: true },
        Amount { currency: "gem"; text: "35"; outlined: true }
    ]
    footer: HBox {
        Button { text: "Garage"; glyph: "build" }
        QuietButton { text: "Stats" }
        DangerButton { text: "Quit" }
        Button { text: "Locked"; glyph: "lock"; enabled: false }
        Spacer {}
        PrimaryButton { text: "Race"; glyph: "play_arrow"; implicitWidth: 280 }
    }

    HBox {
        spacing: Theme.l

        Card {
            padding: Theme.l
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            Tabs {
                Tab { text: "Touch"; selected: true }
                Tab { text: "Tilt" }
            }
            Switch { text: "Music"; checked: true }
            Switch { text: "Effects" }
            Heading { text: "Steering" }
            Slider { value: 0.7 }
            Toggle { text: "Show hints"; checked: true }
            Field { key: "Your name" }
            Body { text: "Drag the handle to change how sharply the jet ski answers to the handlebars." }
        }
        VBox {
            Layout.preferredWidth: 1
            Display { text: "004 210 m"; outlined: true }
            CardButton {
                selected: true
                HBox {
                    Picture { name: "coin"; size: 64 }
                    VBox {
                        Heading { text: "Top speed" }
                        ProgressBar { fill: 0.6; color: Theme.accent }
                    }
                    PrimaryButton { compact: true; picture: "gem"; text: "25" }
                }
            }
            Card {
                HBox {
                    Stat { key: "Distance"; text: "4,210" }
                    Stat { key: "Coins"; text: "318"; color: Theme.gold }
                    Tag { text: "NEW BEST"; tint: Theme.success }
                }
                RichLabel { markup: "Collect <color=#ffe224>200</color> <sprite=0> and 3 <sprite=1> for a <sprite=2>" }
            }
            HBox {
                Picture { name: "star"; size: 72 }
                Picture { name: "star"; size: 72; color: "#66000000" }
                Picture { name: "coin"; size: 72; fill: 0.7; fillMode: "radial" }
                Picture { name: "gem"; size: 72; fill: 0.6; fillMode: "vertical" }
                Avatar {}
                Spinner { color: Theme.text }
            }
        }
    }
}
