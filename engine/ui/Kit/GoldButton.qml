// An action that leads to a prize.
Button {
    color: Theme.gold
    textColor: Theme.ink
}
