// Only its caption, in the accent colour.
Button {
    compact: true
    color: "transparent"
    borderColor: "transparent"
    textColor: Theme.accent
    horizontalPadding: Theme.s
}
