import Kit

// Leaves the page's header free, so that the player can always go back.
LoadingPanel {
    anchors.topMargin: 168
    color: Theme.faded(Theme.background, 0.7)
}
