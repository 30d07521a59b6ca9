import QtQuick
import QtQuick.Layouts

// A row of vertically centred children. Give one `Layout.fillWidth`, or use a Spacer, to push the rest to the end.
RowLayout {
    // Stands in the middle of its column.
    property bool centered: false

    spacing: Theme.s
    Layout.fillHeight: false
    Layout.fillWidth: !centered
    Layout.alignment: centered ? Qt.AlignCenter : Qt.AlignLeft | Qt.AlignVCenter
}
