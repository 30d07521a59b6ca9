import QtQuick
import QtQuick.Layouts

// A value over its caption (`key`); several share a row equally. The controller binds it as the value's label.
VBox {
    id: stat

    property alias key: caption.key
    property alias text: value.text
    property alias color: value.color
    property alias size: value.size
    property bool centered: true
    readonly property string widgetKind: "label"

    spacing: Theme.xs / 2
    Layout.preferredWidth: 1

    Heading { id: value; centered: stat.centered }
    Caption { id: caption; objectName: "caption"; centered: stat.centered }
}
