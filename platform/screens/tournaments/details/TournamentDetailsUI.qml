import Kit
import "../parts"

Page {
    id: page

    property bool mega: false
    property bool urgent: false
    readonly property color captionColor: mega ? "#e9c892" : "#b4c6f2"
    // The name and the prize pool share one colour: the counts' own on a mega tournament, gold on the others.
    readonly property color commonColor: mega ? Theme.text : Theme.gold

    key: "trn_details"
    actions: IconButton {
        objectName: "chat"
        name: "forum"
        filled: true
        size: 100

        Badge { objectName: "newMessages"; visible: false; anchors { top: parent.top; right: parent.right; margins: -6 } }
    }
    footer: VBox {
        objectName: "entry"

        RichLabel { objectName: "tickets"; sprites: ["arrow", "cash", "ticket"]; centered: true; color: Theme.gold }
        Tag { objectName: "bonus"; tint: page.mega ? Theme.gold : Theme.success; Layout.alignment: Qt.AlignCenter }
        ActionButtons { objectName: "actions" }
    }
    overlays: [
        PageLoading { objectName: "loading"; degreesPerSecond: 360 },
        Popup {
            objectName: "shortage"
            visible: false

            component Count: HBox {
                property alias key: caption.key

                Label { id: caption; color: Theme.muted; Layout.fillWidth: true }
                RichLabel { objectName: "count"; sprites: ["arrow", "cash", "ticket"]; bold: true; wrapMode: Text.NoWrap }
            }

            Picture { name: "ticket"; size: 180; Layout.alignment: Qt.AlignCenter }
            Title { key: "tk_shrtg_header"; centered: true }
            Card {
                color: Theme.sunken

                Count { objectName: "need"; key: "tk_need" }
                Count { objectName: "have"; key: "tk_have" }
                Divider {}
                Count { objectName: "short"; key: "tk_short" }
            }
            Body { key: "tk_desc"; centered: true; color: Theme.muted }
            PrimaryButton { objectName: "ok"; key: "ok" }
        }
    ]

    EmptyState { objectName: "unavailable"; glyph: "event_busy"; key: "trn_unavailable" }
    VBox {
        objectName: "details"
        spacing: Theme.m
        Layout.fillHeight: true

        Card {
            spacing: Theme.s
            border.color: page.mega ? "#a06a24" : "#3553a8"
            gradient: Gradient {
                GradientStop { position: 0; color: page.mega ? "#7a4410" : "#23439c" }
                GradientStop { position: 1; color: page.mega ? "#3a220e" : "#16235a" }
            }

            HBox {
                spacing: Theme.m

                Item {
                    implicitWidth: 120
                    implicitHeight: 120

                    Picture { objectName: "gameIcon"; name: "trophy"; size: 120; crop: true; radius: Theme.controlRadius }
                    Spinner { objectName: "gameIconLoading"; visible: false; anchors.centerIn: parent }
                }
                VBox {
                    spacing: 0

                    Title { objectName: "name"; maximumLineCount: 2; color: page.commonColor }
                    Caption { objectName: "game"; color: page.captionColor }
                }
            }
            HBox {
                PrizePool {
                    objectName: "pool"
                    size: 49
                    namedSize: 35
                    iconSize: 84
                    color: page.commonColor
                    captionColor: page.captionColor
                }
                Timeline { objectName: "timeline"; captionColor: page.captionColor }
            }
            Divider { color: Theme.faded(page.captionColor, 0.25) }
            HBox {
                VBox {
                    spacing: 0

                    Caption { key: "player"; color: page.captionColor }
                    Heading { objectName: "players" }
                }
                VBox {
                    spacing: 0

                    Caption { objectName: "statusCaption"; color: page.captionColor; horizontalAlignment: Text.AlignRight }
                    Heading {
                        objectName: "status"
                        color: page.urgent ? "#FF592F" : Theme.text
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
        WinnersShares { objectName: "shares" }
        Slot { objectName: "tabs" }
    }
}
