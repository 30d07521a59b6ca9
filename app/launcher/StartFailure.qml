import Kit

Popup {
    opaque: true
    panelWidth: 760

    Emblem { name: "error_outline"; tint: Theme.danger }
    Title { objectName: "header"; centered: true }
    Body { objectName: "reason"; centered: true; color: Theme.text; maximumLineCount: 8; elide: Text.ElideRight }
    PrimaryButton { objectName: "quit"; Layout.alignment: Qt.AlignHCenter }
}
