import QtQuick
import QtQuick.Layouts

// A Card that can be tapped; outlined while `selected`.
Pressable {
    id: card

    property color color: Theme.surface
    property alias overlays: overlays.data
    default property alias content: column.data
    readonly property Item container: column

    implicitWidth: column.implicitWidth + leftPadding + rightPadding
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    padding: Theme.m
    spacing: Theme.s
    radius: Theme.radius
    Layout.fillWidth: true

    background: Rectangle {
        radius: card.radius
        color: card.hovered || card.down ? Qt.tint(card.color, "#0fffffff") : card.color
        border { width: Theme.stroke; color: card.selected ? Theme.primary : Qt.lighter(card.color, 1.35) }
    }
    contentItem: VBox { id: column; spacing: card.spacing }

    Item { id: overlays; anchors.fill: parent; z: 1 }
}
