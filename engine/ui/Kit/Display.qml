// A large figure: a prize, a balance, a score.
Label {
    size: Theme.displaySize
    bold: true
}
