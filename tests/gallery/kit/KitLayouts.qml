import Kit

Page {
    key: "Layouts"
    padding: 0
    overlays: Popup {
        objectName: "terms"
        visible: false

        Title { text: "Terms of play" }
        ScrollView {
            Body { text: "A pop-up that would outgrow the screen scrolls its long part. ".repeat(40) }
        }
        PrimaryButton { text: "I agree" }
    }

    Strip {
        objectName: "strip"

        Slot {
            GoldButton { objectName: "mover"; text: "Moved here"; Layout.preferredWidth: 1 }
        }
        Pane {
            Card {
                color: Theme.paper
                Layout.fillWidth: false
                Layout.maximumWidth: 760
                Body { text: "A bubble is as wide as its text, up to a limit, and then it wraps."; color: Theme.ink }
            }
            Card {
                color: "#a2d4ff"
                Layout.fillWidth: false
                Layout.maximumWidth: 760
                Layout.alignment: Qt.AlignRight
                Body { text: "नमस्ते 👋"; color: Theme.ink }
            }
            GridBox {
                objectName: "grid"

                Card { Layout.preferredWidth: 1; Stat { key: "Races"; text: "128" } }
                Card { Layout.preferredWidth: 1; Stat { key: "Wins"; text: "41" } }
                Card {
                    Layout.preferredWidth: 1
                    overlays: LoadingPanel { visible: true; radius: Theme.radius }
                    Stat { key: "Rank"; text: "7" }
                }
            }
            Card {
                HBox {
                    Emblem { name: "verified_user"; size: Theme.avatarSize; tint: Theme.success }
                    VBox {
                        Heading { text: "Wrapped text in a row" }
                        Body { text: "The column takes what the emblem and the button leave, and the card grows." }
                    }
                    IconButton { name: "edit"; filled: true }
                }
            }
            EmptyState { glyph: "emoji_events"; text: "No tournaments are open just now. Come back soon!" }
        }
    }
}
