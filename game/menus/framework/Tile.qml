import Kit

// A card that can be tapped, on the title strip.
CardButton {
    color: Theme.faded(Theme.raised, 0.85)
    Layout.preferredWidth: 1
}
