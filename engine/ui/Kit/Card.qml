import QtQuick
import QtQuick.Layouts

// A raised surface with its children in a column.
Rectangle {
    id: card

    property int padding: Theme.m
    property int topPadding: padding
    property int bottomPadding: padding
    property alias spacing: column.spacing
    // Anchored freely over the card: badges, ribbons, a LoadingPanel.
    property alias overlays: overlays.data
    default property alias content: column.data
    readonly property Item container: column

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    radius: Theme.radius
    color: Theme.surface
    border { width: Theme.game ? 2 : Theme.stroke; color: Qt.lighter(color, 1.35) }
    Layout.fillWidth: true

    VBox {
        id: column
        anchors { fill: parent; margins: card.padding; topMargin: card.topPadding; bottomMargin: card.bottomPadding }
    }
    Item { id: overlays; anchors.fill: parent }
}
