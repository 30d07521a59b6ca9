import QtQuick
import QtQuick.Layouts

// A caption (`key`) at the left and a value at the right. The controller binds it as the value's label.
HBox {
    property alias key: caption.key
    property alias text: value.text
    property alias color: value.color
    readonly property string widgetKind: "label"

    Label { id: caption; objectName: "caption"; color: Theme.muted; Layout.fillWidth: true }
    Label { id: value; bold: true }
}
