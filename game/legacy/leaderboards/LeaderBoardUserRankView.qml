import Kit

Item {
    id: row

    property int place: 0
    property bool own: false
    readonly property bool onPodium: place >= 1 && place <= 3
    readonly property color tone: own ? Theme.accent : onPodium ? [Theme.gold, "#d5e2ee", "#f0a060"][place - 1] : Theme.line

    implicitHeight: 54
    Layout.fillWidth: true

    Plate {
        anchors { fill: parent; topMargin: 3; bottomMargin: 3; leftMargin: Theme.s; rightMargin: Theme.m }
        color: row.own ? Theme.sunken : Theme.raised
        border { width: row.own || row.onPodium ? Theme.stroke : 0; color: row.tone }

        Rectangle { width: 68; height: parent.height; radius: Theme.controlRadius; color: row.tone }
    }
    HBox {
        anchors { fill: parent; leftMargin: Theme.s; rightMargin: Theme.xl }
        spacing: Theme.m

        Heading { objectName: "rank"; centered: true; color: row.own || row.onPodium ? Theme.ink : Theme.text; Layout.preferredWidth: 68 }
        Label { objectName: "name"; size: 22; bold: true; Layout.fillWidth: true }
        Heading { objectName: "score"; color: Theme.primary }
    }
}
