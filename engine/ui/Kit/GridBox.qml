import QtQuick
import QtQuick.Layouts

// Children in rows of `columns`. For equal columns give them the same `Layout.preferredWidth`.
GridLayout {
    property int spacing: Theme.s

    columns: 2
    rowSpacing: spacing
    columnSpacing: spacing
    Layout.fillHeight: false
}
