import Kit
import "../../../common"

Item {
    implicitHeight: 168

    Spinner { objectName: "loadingRow"; visible: false; anchors.centerIn: parent; size: Theme.iconSize; degreesPerSecond: 360 }
    CardButton {
        objectName: "thread"
        anchors.fill: parent
        verticalPadding: Theme.s
        clip: true
        Accessible.name: name.text

        HBox {
            spacing: Theme.m

            Pressable {
                objectName: "picture"
                implicitWidth: Theme.avatarSize
                implicitHeight: implicitWidth
                radius: width / 2

                PlayerAvatar {}
            }
            Emblem { objectName: "strangers"; name: "people"; tint: Theme.violet; size: Theme.avatarSize }
            VBox {
                spacing: Theme.xs
                Layout.fillWidth: true

                HBox {
                    spacing: Theme.xs

                    Label {
                        id: name
                        objectName: "name"
                        bold: true
                        maximumLineCount: 1
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth + 1
                    }
                    Icon { objectName: "pro"; name: "stars"; size: 40; color: Theme.gold }
                    Tag { objectName: "friend"; key: "friends"; tint: Theme.success; scale: 0.85 }
                    Spacer {}
                    Caption { objectName: "time"; size: 28 }
                }
                HBox {
                    spacing: Theme.xs

                    // <sprite=0> stands before a challenge, <sprite=2> before a like.
                    RichLabel {
                        objectName: "preview"
                        sprites: ["bolt", "swords", "heart"]
                        size: 28
                        color: Theme.muted
                        wrapMode: Text.NoWrap
                        clip: true
                        Layout.fillWidth: true
                    }
                    Emblem { objectName: "pending"; name: "flash_on"; tint: Theme.gold; size: 48 }
                    Badge { objectName: "unread" }
                }
            }
        }
    }
}
