// The way out beside a main action.
Button {
    color: Theme.game ? Theme.surface : "transparent"
    borderColor: Theme.line
}
