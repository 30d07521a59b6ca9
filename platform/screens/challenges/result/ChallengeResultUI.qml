import Kit
import "../../common"
import "../match"

Page {
    id: page

    property bool greyBackground: false
    property bool darkHeader: false

    component Player: Pressable {
        implicitHeight: column.implicitHeight
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        Accessible.name: name.text

        contentItem: VBox {
            id: column
            spacing: Theme.xs

            Item {
                implicitWidth: 260
                implicitHeight: 260
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.xs

                Rectangle { objectName: "border"; anchors.fill: parent; radius: width / 2; color: "black" }
                Avatar { objectName: "photo"; size: 240; anchors.centerIn: parent }
                Spinner { objectName: "photoLoading"; visible: false; size: 100; anchors.centerIn: parent }
                Emblem { objectName: "question"; name: "help_outline"; size: 240; color: Theme.raised; anchors.centerIn: parent }
                Picture { objectName: "crown"; name: "crown"; size: 140; x: 60; y: -98; visible: false }
                Icon { objectName: "pro"; name: "stars"; size: 64; color: Theme.gold; x: 4; y: 196 }
                Rectangle {
                    objectName: "online"
                    visible: false
                    x: 198; y: 202; width: 48; height: 48; radius: 24
                    color: Theme.success
                    border { width: 2 * Theme.stroke; color: Theme.ink }
                }
            }
            Heading { id: name; objectName: "name"; centered: true }
            Item {
                implicitHeight: 130
                Layout.fillWidth: true

                VBox {
                    anchors.fill: parent
                    spacing: 0

                    Caption { objectName: "scoreLabel"; centered: true; color: Theme.faded(Theme.text, 0.7) }
                    Heading { objectName: "score"; centered: true; size: 68 }
                }
                Label { objectName: "status"; anchors.fill: parent; centered: true; color: Theme.gold }
            }
            Item {
                objectName: "rewardPlace"
                implicitHeight: 84
                Layout.fillWidth: true

                RichLabel { objectName: "reward"; anchors.fill: parent; centered: true; bold: true; size: Theme.titleSize; color: Theme.gold }
            }
        }
    }

    key: "chlng_result_title"
    footer: [
        GoldButton { objectName: "withdraw"; key: "withdraw_now"; glyph: "account_balance_wallet" },
        FeeButton { objectName: "newMatch"; color: Theme.accent },
        Body { key: "chlng_result_tip"; centered: true; size: Theme.captionSize }
    ]
    // Under the header, so that the way back stays open.
    overlays: LoadingPanel { objectName: "loading"; anchors.topMargin: 168; degreesPerSecond: 360 }

    Rectangle {
        implicitHeight: 104
        radius: Theme.controlRadius
        color: page.darkHeader ? "#333333" : "#0F4687"
        Layout.fillWidth: true

        RichLabel { objectName: "balance"; anchors.centerIn: parent; wrapMode: Text.NoWrap; bold: true }
    }
    Rectangle {
        objectName: "arena"
        radius: Theme.radius
        clip: true
        Layout.fillWidth: true
        Layout.fillHeight: true
        gradient: Gradient {
            GradientStop { position: 0; color: page.greyBackground ? "#454b5c" : "#1b62c4" }
            GradientStop { position: 1; color: page.greyBackground ? "#1b1f2b" : Theme.surface }
        }

        Picture { objectName: "rays"; name: "rays"; size: 900; color: Theme.gold; opacity: 0.4; visible: false; x: (parent.width - width) / 2; y: stage.y - 20 }
        Sparks { objectName: "sparks"; size: 56; width: parent.width; height: stage.y + 330 }
        VBox {
            id: stage
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.m
            spacing: Theme.s

            Item {
                implicitHeight: 170
                Layout.fillWidth: true

                Display { objectName: "verdict"; width: parent.width; centered: true }
                Label { objectName: "challenge"; y: 116; width: parent.width; centered: true; color: Theme.faded(Theme.text, 0.8) }
                VBox {
                    objectName: "notice"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.xs

                    Title { objectName: "header"; centered: true; size: 64 }
                    Body { objectName: "description"; centered: true; color: Theme.faded(Theme.text, 0.8) }
                }
            }
            HBox {
                spacing: 0
                Layout.topMargin: 110

                Player { objectName: "me"; feedback: false }
                Rectangle {
                    objectName: "sword"
                    implicitWidth: 124
                    implicitHeight: 124
                    radius: width / 2
                    color: Theme.faded(Theme.ink, 0.55)
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 68

                    Picture { name: "swords"; size: 84; anchors.centerIn: parent }
                }
                Player { objectName: "opponent" }
            }
            Card {
                objectName: "pool"
                color: Theme.sunken
                padding: Theme.s
                spacing: 0
                Layout.fillWidth: false
                Layout.preferredWidth: 420
                Layout.alignment: Qt.AlignHCenter

                Caption { key: "chlng_prize_pool"; centered: true }
                RichLabel { objectName: "amount"; centered: true; bold: true; size: 64; color: Theme.gold }
            }
        }
        Item { objectName: "coins"; anchors.fill: parent }
        Template { objectName: "coin"; Picture { name: "cash"; size: 72 } }
    }
}
