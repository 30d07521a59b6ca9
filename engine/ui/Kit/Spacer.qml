import QtQuick
import QtQuick.Layouts

// Takes up the spare room of its row or column.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
