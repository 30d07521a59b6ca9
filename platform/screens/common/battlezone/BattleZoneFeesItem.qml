import Kit

CardButton {
    id: item

    color: selected ? Qt.tint(Theme.surface, Theme.faded(Theme.primary, 0.14)) : Theme.surface
    spacing: Theme.xs
    verticalPadding: Theme.l
    Layout.preferredWidth: 1
    Accessible.name: name.text
    overlays: Icon {
        name: "check_circle"
        color: Theme.primary
        visible: item.selected
        anchors { top: parent.top; right: parent.right; margins: Theme.s }
    }

    RichLabel { objectName: "fee"; size: 68; bold: true; centered: true }
    Caption { id: name; objectName: "name"; centered: true }
}
