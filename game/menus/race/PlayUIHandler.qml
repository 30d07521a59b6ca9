import Kit

Item {
    Item {
        objectName: "HUDItems"
        anchors.fill: parent

        VBox {
            anchors { left: parent.left; top: parent.top; margins: Theme.l }

            Readout { objectName: "distance"; size: 36; unit: "M"; implicitWidth: 300 }
            Readout { objectName: "score"; visible: false }
        }
        HudCorner {}
        Slot { objectName: "healthBar"; width: 340; height: 44; anchors { left: parent.left; bottom: parent.bottom; margins: Theme.l } }
        RoundControl {
            objectName: "nitro"
            text: "Nitro"
            keyText: "SPACE"
            hotkey: Qt.Key_Space
            color: Theme.primary
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.xl }

            Picture { anchors.centerIn: parent; name: "shell/nitro"; size: 116; color: "#50406080" }
            Picture { objectName: "nitroGauge"; anchors.centerIn: parent; name: "shell/nitro"; size: 116; fillMode: "vertical"; fill: 1 }
        }
    }
    Slot { objectName: "objectives"; width: 420; anchors { left: parent.left; top: parent.top; leftMargin: Theme.l; topMargin: 100 } }
}
