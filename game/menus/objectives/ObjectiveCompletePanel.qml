import Kit

Popup {
    panelWidth: 760

    Title { text: "Objectives"; centered: true }
    VBox { objectName: "cells" }
    PrimaryButton { objectName: "ok"; text: "OK"; hotkey: Qt.Key_Return }
}
