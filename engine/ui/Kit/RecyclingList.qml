import QtQuick

// A long list of which only the cells in sight exist. Each is as high as its `implicitHeight`.
Scroller {
    property int spacing: Theme.s
    // Index 0 at the bottom, as in a chat.
    property bool bottomUp: false
    readonly property Item container: contentItem
    readonly property string widgetKind: "recyclingList"

    implicitHeight: 6 * Theme.controlHeight
    contentWidth: width
    contentHeight: 0
}
