import Kit

Stage {
    component Tool: Button {
        size: Theme.bodySize
        implicitHeight: 50
    }

    component Score: VBox {
        property alias caption: caption.text

        spacing: 0
        Layout.preferredWidth: 1

        Caption { id: caption; bold: true; centered: true; color: Theme.accent }
    }

    opaque: true
    sortOrder: -10

    Plate { x: parent.width * 0.45; width: parent.width; height: parent.height; radius: 0; color: Theme.faded(Theme.raised, 0.35) }

    HBox {
        objectName: "menu"
        anchors.centerIn: parent
        width: 1160
        spacing: 3 * Theme.xl

        VBox {
            spacing: Theme.m
            Layout.fillWidth: false
            Layout.preferredWidth: 420

            Caption { text: "PLATFORM SAMPLE"; bold: true; color: Theme.accent }
            Display { text: "TAP RUSH"; size: 76; color: Theme.primary }
            Body { text: "Every tap is a point until the time is up."; color: Theme.muted }
            PrimaryButton { objectName: "open"; glyph: "emoji_events"; text: "Contests"; implicitHeight: 72; size: 32; Layout.topMargin: Theme.l }
            Button { objectName: "practice"; glyph: "play_arrow"; text: "Practice" }
            HBox {
                Layout.topMargin: Theme.m

                Caption { text: "LAST SCORE"; bold: true }
                Title { objectName: "lastScore"; text: "0" }
            }
        }
        Card {
            objectName: "tools"
            padding: Theme.l
            spacing: Theme.m

            Heading { text: "TRY A FEATURE" }
            HBox {
                spacing: Theme.l

                VBox {
                    spacing: 10

                    Tool { objectName: "myCoupons"; glyph: "local_offer"; text: "My coupons" }
                    Tool { objectName: "selectCoupons"; glyph: "redeem"; text: "Select coupons" }
                    Tool { objectName: "refer"; glyph: "person_add"; text: "Refer and earn" }
                    Tool { objectName: "requests"; glyph: "campaign"; text: "25 announcements" }
                    Tool { objectName: "video"; glyph: "movie"; text: "Play a video" }
                    Tool { objectName: "identity"; glyph: "badge"; text: "Identity check" }
                }
                Rectangle {
                    implicitWidth: 220
                    implicitHeight: 350
                    radius: Theme.radius
                    color: Theme.sunken

                    ScrollView {
                        objectName: "scrollTest"
                        anchors.fill: parent
                        padding: Theme.m

                        Caption { text: "Scroll to lift the marker"; centered: true }
                        Picture { objectName: "picture"; name: "trophy"; size: 128; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.xl; Layout.bottomMargin: 600 }
                    }
                    Icon { objectName: "testPanel"; x: Theme.s; y: parent.height - size - Theme.s; name: "navigation"; color: Theme.primary }
                }
            }
            Caption { text: "Keys:  A picture download,  S select coupons,  I new tag,  M byte dump" }
        }
    }

    VBox {
        objectName: "game"
        anchors.centerIn: parent
        width: 720
        spacing: Theme.l
        visible: false

        ProgressBar { objectName: "time"; fill: 1; implicitHeight: 26 }
        HBox {
            Score { caption: "YOU"; Display { objectName: "score"; size: 96; centered: true; color: Theme.primary } }
            Score { caption: "OPPONENT"; Display { objectName: "opponentScore"; text: "-"; size: 96; centered: true } }
        }
        PrimaryButton { objectName: "clickMe"; glyph: "touch_app"; text: "Tap me"; implicitHeight: 200; size: 64 }
        Button { objectName: "end"; text: "End the game"; Layout.fillWidth: false; Layout.alignment: Qt.AlignHCenter }
    }
}
