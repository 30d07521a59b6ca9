import QtQuick
import Kit.Native

// One of resources/icons by `name`, or whatever picture the controller sets. `color` multiplies it.
PictureItem {
    property int size: Theme.iconSize
    readonly property string widgetKind: "image"

    implicitWidth: size
    implicitHeight: size
}
