import QtQuick

// A small tinted pill of text: a status, a kind.
Plate {
    property alias key: label.key
    property alias text: label.text
    property color tint: Theme.accent
    readonly property string widgetKind: "label"
    readonly property string colorProperty: "tint"

    implicitWidth: label.implicitWidth + 2 * Theme.s
    implicitHeight: Theme.captionSize + 2 * Theme.xs + Theme.stroke
    radius: Theme.game ? Theme.xs : height / 2
    color: Theme.faded(tint, 0.18)

    Label { id: label; anchors.centerIn: parent; size: Theme.captionSize * 0.92; bold: true; font.italic: false; color: parent.tint }
}
