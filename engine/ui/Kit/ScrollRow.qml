import QtQuick

// Its children in a row that scrolls sideways. The controller binds it as a scroll view.
Scroller {
    id: view

    property int spacing: Theme.s
    property int padding: 0
    default property alias content: row.data
    readonly property Item container: row
    readonly property string widgetKind: "scrollView"

    horizontal: true
    implicitHeight: row.implicitHeight + 2 * padding
    contentWidth: row.implicitWidth + 2 * padding
    contentHeight: height

    HBox { id: row; x: view.padding; y: view.padding; spacing: view.spacing }
}
