import Kit
import "../../menus/framework"

// One side of the challenge page: three cells in view, under a heading.
Card {
    id: list

    property alias heading: heading.text
    property alias emptyText: empty.text
    property color tone: Theme.primary

    topPadding: Theme.xl
    color: Theme.faded(Theme.background, 0.94)
    border.color: tone
    Layout.preferredWidth: 1
    overlays: [
        Item {
            x: Theme.l
            y: -height / 2
            width: heading.implicitWidth + 2 * Theme.l
            height: 48

            Plate { anchors.fill: parent; radius: 0; color: list.tone }
            Heading { id: heading; anchors.centerIn: parent; color: Theme.ink }
        },
        Spinner { objectName: "loading"; anchors.centerIn: parent; degreesPerSecond: 200; clockwise: true },
        EmptyState { id: empty; objectName: "empty"; anchors.fill: parent; glyph: "flag"; visible: false }
    ]

    HBox {
        ScrollView { objectName: "cells"; spacing: 0; Layout.preferredHeight: 3 * 135 }
        ScrollSteps {}
    }
}
