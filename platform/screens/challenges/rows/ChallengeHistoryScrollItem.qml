import Kit

// A light card: the players' names and the outcome bring dark colours of their own.
Card {
    id: row

    readonly property color captionColor: "#5f7182"

    component Player: Pressable {
        implicitHeight: 170
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Accessible.name: name.text

        Rectangle { objectName: "background"; anchors.fill: parent; radius: Theme.controlRadius; color: "#DAE9FF" }
        HBox {
            anchors { fill: parent; margins: Theme.s }

            Item {
                implicitWidth: 112
                implicitHeight: 112

                Rectangle { objectName: "border"; anchors.fill: parent; radius: width / 2; color: "black" }
                Avatar { objectName: "photo"; size: 102; anchors.centerIn: parent }
                Spinner { objectName: "photoLoading"; visible: false; size: 56; anchors.centerIn: parent }
                Emblem { objectName: "question"; name: "help_outline"; size: 102; color: Theme.raised; anchors.centerIn: parent }
                Picture { objectName: "crown"; name: "crown"; size: 64; x: 24; y: -42 }
                Icon { objectName: "pro"; name: "stars"; size: 42; color: "#f29d0c"; x: 76; y: 76; visible: false }
            }
            Item {
                implicitHeight: texts.implicitHeight
                Layout.fillWidth: true

                VBox {
                    id: texts

                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 0

                    Slot {
                        objectName: "namePosNormal"
                        Layout.fillHeight: false

                        Caption { id: name; objectName: "name"; bold: true }
                    }
                    Item {
                        implicitHeight: 56
                        Layout.fillWidth: true

                        HBox {
                            anchors.fill: parent
                            spacing: Theme.xs

                            Caption { objectName: "scoreLabel"; size: 28; color: "#5f7182" }
                            Label { objectName: "score"; bold: true; color: Theme.ink; Layout.fillWidth: true }
                        }
                        Caption { objectName: "status"; anchors.fill: parent }
                    }
                }
                // A real-time game's card shows no score: its name stands alone, in the middle.
                Slot {
                    objectName: "namePosCarrom"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                }
            }
        }
    }

    color: "#EFF9FE"
    overlays: Rectangle {
        objectName: "loading"
        anchors.fill: parent
        radius: row.radius
        color: Theme.surface

        InputShield { anchors.fill: parent }
        Spinner { objectName: "spinner"; degreesPerSecond: 360; anchors.centerIn: parent }
    }

    HBox {
        // The icon hides while its picture comes, and the spinner stands in its place.
        Item {
            implicitWidth: 96
            implicitHeight: 96

            Picture { objectName: "gameIcon"; name: "trophy"; size: 96; crop: true; radius: Theme.s }
            Spinner { objectName: "gameIconLoading"; visible: false; size: 56; anchors.centerIn: parent }
        }
        VBox {
            spacing: 0
            Layout.fillWidth: true

            HBox {
                Heading { objectName: "challenge"; color: "#2E75D9"; Layout.fillWidth: true }
                Caption { objectName: "game"; color: row.captionColor }
            }
            RichLabel { objectName: "date"; sprites: ["cash", "token"]; size: Theme.captionSize; color: row.captionColor }
        }
    }
    HBox {
        spacing: Theme.xs

        Player { objectName: "me"; feedback: false }
        Caption { key: "versus"; bold: true; color: row.captionColor }
        Player { objectName: "opponent" }
    }
    HBox {
        Label { objectName: "outcome"; bold: true; Layout.fillWidth: true }
        RichLabel { objectName: "tickets"; sprites: ["arrow", "cash", "ticket"]; size: Theme.captionSize; color: "#105C9A"; wrapMode: Text.NoWrap }
        RichLabel { objectName: "reward"; size: Theme.headingSize; bold: true; color: "#103655"; wrapMode: Text.NoWrap }
    }
    RichLabel { objectName: "refund"; size: Theme.captionSize; color: row.captionColor }
}
