import QtQuick

// A red count, or a dot while it has no text. Anchor it to a corner.
Rectangle {
    property alias text: label.text
    readonly property string widgetKind: "label"

    implicitHeight: Theme.captionSize * (text ? 1.4 : 0.75)
    implicitWidth: Math.max(implicitHeight, text ? label.implicitWidth + 2 * Theme.xs : 0)
    radius: height / 2
    color: Theme.danger

    Label { id: label; anchors.centerIn: parent; size: Theme.captionSize * 0.85; bold: true }
}
