import Kit
import "../rooms"
import "../../../common"

ChatPage {
    // One of the two players; the opponent's is mirrored.
    component Side: Pressable {
        id: side

        property bool isOpponent: false
        readonly property int direction: isOpponent ? Qt.RightToLeft : Qt.LeftToRight

        implicitHeight: 104
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        contentItem: HBox {
            layoutDirection: side.direction

            PlayerAvatar { size: 104 }
            VBox {
                spacing: 0
                Layout.fillWidth: true

                Caption {
                    objectName: "name"
                    maximumLineCount: 1
                    clip: true
                    horizontalAlignment: side.isOpponent ? Text.AlignRight : Text.AlignLeft
                }
                HBox {
                    objectName: "record"
                    spacing: Theme.xs
                    Layout.fillWidth: false
                    Layout.alignment: side.isOpponent ? Qt.AlignRight : Qt.AlignLeft

                    Heading { objectName: "won"; color: Theme.gold }
                    Caption { key: "bz_wins"; color: Theme.gold }
                }
            }
        }
    }

    actions: IconButton { objectName: "profile"; name: "person" }
    overlays: Slot { objectName: "timerOverlays"; anchors.fill: parent }
    above: [
        Card {
            objectName: "battleZone"
            topPadding: Theme.s
            bottomPadding: Theme.s

            HBox {
                Side { objectName: "me"; feedback: false }
                Emblem { name: "flash_on"; tint: Theme.gold; size: 80 }
                Side { objectName: "opponent"; isOpponent: true }
            }
            VBox {
                objectName: "gamesPanel"

                Divider {}
                HBox {
                    VBox {
                        spacing: Theme.xs
                        Layout.fillWidth: true

                        Heading { key: "bz_strip_title" }
                        Body { key: "bz_desc"; size: Theme.captionSize }
                    }
                    ScrollRow {
                        objectName: "games"
                        spacing: 0
                        Layout.fillWidth: false
                        Layout.preferredWidth: Math.min(contentWidth, 560)

                        Pressable {
                            objectName: "moreGames"
                            implicitWidth: 222
                            implicitHeight: 204

                            Emblem { anchors.horizontalCenter: parent.horizontalCenter; name: "apps"; size: 132 }
                            Caption { anchors.bottom: parent.bottom; width: parent.width; key: "more_games"; centered: true }
                        }
                    }
                }
            }
            // The fee choice in place, which the strip keeps hidden.
            Item { objectName: "feesSelection"; visible: false; Layout.fillWidth: true }
        },
        Slot { objectName: "timer"; visible: false; Layout.fillHeight: false }
    ]
    below: ChatNotice {
        objectName: "blocked"

        Button { objectName: "unblock"; key: "unblock"; compact: true }
    }
}
