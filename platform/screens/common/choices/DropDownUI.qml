import Kit

Popup {
    Template {
        objectName: "item"

        MenuItem {
            id: item
            chevron: false
            implicitHeight: 112
            horizontalPadding: Theme.s

            Icon {
                name: item.selected ? "check_circle" : "radio_button_unchecked"
                color: item.selected ? Theme.primary : Theme.line
            }
        }
    }
    Title { objectName: "header" }
    Field { objectName: "search"; key: "search"; glyph: "search" }
    Item {
        implicitHeight: 900
        Layout.fillWidth: true

        ScrollView { objectName: "list"; anchors.fill: parent; spacing: 0 }
        EmptyState { objectName: "noMatch"; anchors.fill: parent; glyph: "search_off"; key: "dropdown_no_match" }
    }
    PrimaryButton { objectName: "done"; key: "dropdown_done" }
}
