import Kit

// Blocks a page while it loads, but for its header: the player can always go back.
LoadingPanel {
    anchors.topMargin: 168
    color: "transparent"
}
