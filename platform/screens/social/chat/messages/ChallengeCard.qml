import Kit

Item {
    id: root

    property bool own: false
    // The status band. Its texts' dark colours need a bright surface.
    property color band: Theme.faded(Theme.accent, 0.22)
    property color tone: "white"
    property string glyph: "timer"
    readonly property bool isOpen: state === "waiting" || state === "pro"

    implicitHeight: card.height
    states: [
        State { name: "waiting" },
        // The price asks for a pro: the waiting look, its text in brown on gold.
        State { name: "pro"; PropertyChanges { target: root; band: Theme.gold; tone: "#682F00" } },
        State { name: "won"; PropertyChanges { target: root; band: "#d9f7c8"; tone: "#387416"; glyph: "emoji_events" } },
        State { name: "tie"; PropertyChanges { target: root; band: "#d9f7c8"; tone: "#595959"; glyph: "drag_handle" } },
        State { name: "lost"; PropertyChanges { target: root; band: "#ffe3e3"; tone: "#C33336"; glyph: "flag" } },
        State { name: "closed"; PropertyChanges { target: root; band: "#dde1ec"; tone: "#5C5C5C"; glyph: "block" } }
    ]

    Card {
        id: card
        x: root.own ? root.width - width : 0
        width: 0.75 * root.width
        height: implicitHeight
        color: root.isOpen ? Theme.raised : Theme.surface
        overlays: LoadingPanel { objectName: "stale"; radius: Theme.radius; degreesPerSecond: 360 }

        HBox {
            spacing: Theme.m

            Item {
                implicitWidth: 140
                implicitHeight: 140

                Picture { objectName: "gameIcon"; name: "trophy"; size: 140; crop: true; radius: Theme.controlRadius }
                Spinner { objectName: "iconLoading"; visible: false; size: 70; degreesPerSecond: 270 / 0.35; anchors.centerIn: parent }
            }
            VBox {
                spacing: 4
                Layout.fillWidth: true

                Caption { objectName: "heading" }
                Heading { objectName: "game" }
                RichLabel {
                    objectName: "prize"
                    sprites: ["cash", "coupon", "ticket", "token"]
                    size: Theme.captionSize
                    bold: true
                    color: Theme.gold
                }
            }
        }
        ButtonRow {
            objectName: "buttons"

            QuietButton { objectName: "decline"; key: "bz_decline"; implicitHeight: 104; size: Theme.bodySize }
            PrimaryButton { objectName: "accept"; rich: true; implicitHeight: 104; size: Theme.bodySize }
        }
        Rectangle {
            objectName: "statusBand"
            implicitHeight: status.implicitHeight + 2 * Theme.s
            radius: Theme.s
            color: root.band
            Layout.fillWidth: true

            Icon { x: Theme.s; anchors.verticalCenter: parent.verticalCenter; size: 44; name: root.glyph; color: root.tone }
            Body {
                id: status
                objectName: "status"
                x: 84
                width: parent.width - x - Theme.s
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.captionSize
                lineHeight: 1
                bold: !root.isOpen
                color: root.tone
            }
        }
        HBox {
            Caption { objectName: "expiry"; size: 28; color: Theme.accent }
            Spacer {}
            Caption { objectName: "time"; size: 26 }
        }
    }
}
