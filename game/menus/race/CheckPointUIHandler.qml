import Kit

Item {
    // Stands `across` units to the right of the screen's middle.
    component Pedal: RoundControl {
        property int across

        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: across; bottom: parent.bottom; bottomMargin: Theme.xl }
    }

    Item {
        objectName: "HUDItems"
        anchors.fill: parent
        visible: false

        HBox {
            anchors { left: parent.left; top: parent.top; margins: Theme.l }

            Readout { objectName: "time"; size: 36; glyph: "timer" }
            Picture { objectName: "star1"; name: "star"; visible: false }
            Picture { objectName: "star2"; name: "star"; visible: false }
            Picture { objectName: "star3"; name: "star"; visible: false }
        }
        HudCorner {}
    }
    Item {
        objectName: "UIInput"
        anchors.fill: parent
        visible: false
        states: [
            State {
                name: "touch"
                PropertyChanges { brake.across: 200; accelerate.across: 440 }
            },
            State {
                name: "touchOnTablet"
                PropertyChanges { steerLeft.across: -400; steerRight.across: -200; brake.across: 200; accelerate.across: 400 }
            }
        ]

        Pedal { id: steerLeft; objectName: "steerLeft"; across: -440; glyph: "chevron_left"; keyGlyph: "arrow_back"; hotkey: Qt.Key_Left }
        Pedal { id: steerRight; objectName: "steerRight"; across: -240; glyph: "chevron_right"; keyGlyph: "arrow_forward"; hotkey: Qt.Key_Right }
        Pedal { id: brake; objectName: "brake"; across: -520; glyph: "pan_tool"; keyGlyph: "arrow_downward"; hotkey: Qt.Key_Down; color: Theme.danger }
        Pedal { id: accelerate; objectName: "accelerate"; across: 520; glyph: "speed"; keyGlyph: "arrow_upward"; hotkey: Qt.Key_Up; color: Theme.success }
    }
}
