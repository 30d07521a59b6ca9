// One of a few quick choices; lit while `selected`.
Button {
    compact: true
    color: selected ? Theme.faded(Theme.primary, 0.16) : Theme.surface
    textColor: selected ? Theme.primary : Theme.text
    borderColor: selected ? Theme.primary : Theme.line
}
