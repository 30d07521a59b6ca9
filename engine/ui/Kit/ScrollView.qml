import QtQuick
import QtQuick.Layouts

// Its children in a column that scrolls.
Scroller {
    id: view

    property int spacing: Theme.m
    property int padding: 0
    default property alias content: column.data
    readonly property Item container: column
    readonly property string widgetKind: "scrollView"

    implicitHeight: contentHeight
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * padding

    VBox {
        id: column
        x: view.padding
        y: view.padding
        width: view.width - 2 * view.padding
        spacing: view.spacing
    }
}
