import Kit

// A column at the right. The main menu shows beside it.
Stage {
    VBox {
        width: 396
        spacing: Theme.m
        anchors { right: parent.right; rightMargin: Theme.l; bottom: parent.bottom; bottomMargin: Theme.l }

        Pressable {
            objectName: "banner"
            visible: false
            clip: true
            implicitHeight: 58
            Layout.fillWidth: true
            background: Rectangle { radius: Theme.radius; color: Qt.darker(Theme.violet, 1.8); border { width: Theme.stroke; color: Theme.violet } }

            HBox {
                anchors { fill: parent; leftMargin: Theme.m; rightMargin: Theme.m }

                Icon { name: "sports_esports"; size: 36 }
                VBox {
                    spacing: 0

                    Label { objectName: "bannerText"; bold: true }
                    Caption { objectName: "poweredBy"; size: 13 }
                }
                Icon { name: "chevron_right" }
            }
            Item {
                objectName: "shine"
                anchors.fill: parent

                Plate { anchors.centerIn: parent; width: 46; height: parent.height; radius: 0; slant: 0.5; color: "#55ffffff" }
            }
        }
        WinnersStrip { objectName: "winnersStrip"; visible: false }
        Card {
            objectName: "contestPanel"
            padding: Theme.m + Theme.xs
            border.color: Theme.gold
            gradient: Gradient {
                GradientStop { position: 0; color: "#f0134f8c" }
                GradientStop { position: 1; color: "#f0061e3c" }
            }

            HBox {
                spacing: Theme.m

                Picture { name: "trophy"; size: 84 }
                VBox {
                    spacing: 0

                    Title { objectName: "contestTitle"; text: "Contests" }
                    Label { objectName: "contestPrize"; text: "Win prizes"; bold: true; color: Theme.gold }
                }
            }
            Body { objectName: "contestDescription"; text: "Race real players"; size: 18 }
            HBox {
                objectName: "duration"

                Icon { name: "schedule"; size: 20; color: Theme.success }
                Caption { objectName: "timer"; text: "Open around the clock"; color: Theme.success; Layout.fillWidth: true }
                Caption { objectName: "tapToPlay"; text: "TAP TO PLAY"; bold: true; color: Theme.text }
            }
            PrimaryButton { objectName: "contest"; text: "Play now"; glyph: "emoji_events"; implicitHeight: 66; size: 30 }
        }
        // A hidden practice button keeps its place, so that the buttons around it never move under a finger.
        Item {
            Layout.fillWidth: true
            implicitHeight: practice.implicitHeight

            Button {
                id: practice
                objectName: "practice"
                anchors.fill: parent
                text: "Practice"
                glyph: "play_arrow"
                color: Theme.accent
                textColor: Theme.ink
                hotkey: Qt.Key_Return
            }
        }
        ButtonRow {
            Button { objectName: "upgrade"; text: "Garage"; glyph: "build"; size: Theme.bodySize; implicitHeight: 48 }
            Button { objectName: "settings"; text: "Options"; glyph: "settings"; size: Theme.bodySize; implicitHeight: 48 }
        }
    }
}
