import QtQuick
import QtQuick.Layouts

// A column that takes the width it is given and the height it needs.
ColumnLayout {
    spacing: Theme.s
    Layout.fillHeight: false
    Layout.maximumWidth: 100000
}
