import QtQuick

// Holds a row or cell that the controller instantiates as often as it likes.
Item {
    default property Component content
    readonly property string widgetKind: "template"

    visible: false
}
