import Kit

// Pending, unless it has succeeded or failed.
VBox {
    id: panel

    property bool succeeded: false
    property bool failed: false
    readonly property color tint: succeeded ? Theme.success : failed ? Theme.danger : Theme.gold

    spacing: Theme.m
    Layout.topMargin: Theme.xl
    Layout.bottomMargin: Theme.m

    Rectangle {
        implicitWidth: 340
        implicitHeight: 340
        radius: width / 2
        color: Theme.faded(panel.tint, 0.07)
        Layout.alignment: Qt.AlignCenter

        Emblem {
            anchors.centerIn: parent
            size: 250
            name: panel.succeeded ? "check" : panel.failed ? "priority_high" : "hourglass_empty"
            tint: panel.tint
        }
    }
    Title { objectName: "header"; centered: true; size: Theme.titleSize * 1.15 }
    Body { objectName: "description"; centered: true; leftPadding: Theme.l; rightPadding: Theme.l }
}
