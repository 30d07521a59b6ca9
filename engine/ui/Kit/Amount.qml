import QtQuick
import QtQuick.Layouts

// A currency picture and a figure. The controller binds it as a label, and "<name>/icon" as an image.
HBox {
    property alias currency: icon.name
    property alias text: label.text
    property alias color: label.color
    property alias size: label.size
    property alias outlined: label.outlined
    readonly property string widgetKind: "label"

    spacing: label.size * 0.25
    Layout.fillWidth: false

    Picture { id: icon; objectName: "icon"; name: Theme.game ? "coin" : "cash"; size: label.size * 1.15 }
    Label { id: label; size: Theme.headingSize; bold: true }
}
