Label {
    size: Theme.captionSize
    color: Theme.muted
}
