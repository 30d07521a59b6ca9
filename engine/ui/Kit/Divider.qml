import QtQuick
import QtQuick.Layouts

// A hairline across its column, or down its row.
Rectangle {
    implicitWidth: Theme.stroke
    implicitHeight: Theme.stroke
    color: Theme.line
    Layout.fillWidth: !(parent instanceof RowLayout)
    Layout.fillHeight: parent instanceof RowLayout
}
