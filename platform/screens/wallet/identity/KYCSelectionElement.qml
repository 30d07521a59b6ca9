import Kit

// One route of the identity check.
CardButton {
    id: route

    property alias glyph: emblem.name
    property alias headerKey: header.key
    property alias descriptionKey: description.key

    opacity: enabled ? 1 : 0.5
    verticalPadding: Theme.l

    HBox {
        spacing: Theme.m

        Emblem { id: emblem; size: Theme.controlHeight; tint: route.selected ? Theme.primary : Theme.accent }
        VBox {
            spacing: Theme.xs

            Heading { id: header }
            Body { id: description; size: Theme.captionSize }
        }
        Icon {
            name: route.selected ? "radio_button_checked" : "radio_button_unchecked"
            color: route.selected ? Theme.primary : Theme.muted
        }
    }
}
