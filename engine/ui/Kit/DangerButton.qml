Button {
    color: Theme.faded(Theme.danger, Theme.game ? 1 : 0.16)
    textColor: Theme.game ? Theme.text : Theme.danger
}
