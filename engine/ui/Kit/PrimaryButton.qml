// The one main action of a screen.
Button {
    color: Theme.primary
    textColor: Theme.ink
}
