import Kit

VBox {
    id: section

    property string header
    property bool expanded: true
    property color tint: Theme.accent

    visible: false
    spacing: Theme.xs

    HBox {
        Layout.preferredHeight: Theme.compactHeight

        Rectangle { implicitWidth: Theme.xs; implicitHeight: Theme.headingSize; radius: width / 2; color: section.tint }
        Label { objectName: "header"; text: section.header; bold: true; Layout.fillWidth: true }
        LinkButton { objectName: "fold"; key: section.expanded ? "less" : "more"; glyph: section.expanded ? "expand_less" : "expand_more" }
    }
    VBox { objectName: "rows" }
}
