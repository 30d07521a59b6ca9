import Kit

// A long id under its caption (`key`), never cut short. The controller binds it as the id's label.
VBox {
    property alias key: caption.key
    property alias text: value.text
    readonly property string widgetKind: "label"

    spacing: Theme.xs

    Caption { id: caption; objectName: "caption" }
    Body { id: value; color: Theme.text; size: Theme.captionSize; wrapMode: Text.WrapAnywhere }
}
