import Kit

// Shows whether a row is chosen; the row itself takes the tap.
Icon {
    property bool ticked: false

    name: ticked ? "check_circle" : "radio_button_unchecked"
    color: ticked ? Theme.primary : Theme.muted
    size: Theme.xl
}
