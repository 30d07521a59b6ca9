import Kit

Stage {
    opaque: true

    VBox {
        anchors.centerIn: parent
        spacing: Theme.s

        Display { text: "WAKE BLITZ"; size: 110; color: Theme.primary; centered: true }
        Plate { color: Theme.accent; implicitWidth: 420; implicitHeight: 10; Layout.alignment: Qt.AlignCenter }
    }
}
