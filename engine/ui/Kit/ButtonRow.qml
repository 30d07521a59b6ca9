import QtQuick

// Buttons side by side, sharing the width equally.
HBox {
    readonly property bool sharesWidth: true
}
