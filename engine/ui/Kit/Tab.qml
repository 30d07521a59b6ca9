// A button in Tabs; the controller selects it.
Button {
    implicitHeight: Theme.compactHeight + Theme.xs
    horizontalPadding: Theme.s
    size: Theme.game ? Theme.bodySize : Theme.captionSize * 1.12
    radius: Theme.controlRadius * 0.75
    color: Theme.game ? (selected ? Theme.accent : Theme.surface) : (selected ? Theme.raised : "transparent")
    textColor: !selected ? Theme.muted : Theme.game ? Theme.ink : Theme.text
}
