import Kit

CardButton {
    id: card

    property bool free: false
    property bool cashPrize: false
    readonly property color deep: "#103655"
    readonly property color captionColor: "#5f7182"

    color: "#EFF9FE"
    Accessible.name: name.text

    HBox {
        Icon { name: "flash_on"; size: 56; color: "#f29d0c" }
        Heading { id: name; objectName: "name"; color: "#2E75D9"; Layout.fillWidth: true }
        Tag { objectName: "banner"; tint: "#7a4fe0"; visible: false }
    }
    HBox {
        spacing: Theme.m

        Card {
            color: "#d9ecfb"
            border.width: 0
            radius: Theme.controlRadius
            padding: Theme.s
            spacing: 0
            Layout.fillWidth: false
            Layout.preferredWidth: 300

            Caption { key: "prize"; color: card.captionColor }
            HBox {
                spacing: Theme.xs / 2

                Picture { objectName: "prizeIcon"; color: card.cashPrize ? card.deep : "white" }
                Label { objectName: "prize"; size: 59; bold: true; color: card.deep; fontSizeMode: Text.HorizontalFit; Layout.fillWidth: true }
            }
        }
        VBox {
            spacing: Theme.xs / 2
            Layout.fillWidth: true

            Caption { key: "player"; color: card.captionColor }
            Label { objectName: "players"; bold: true; color: "#105C9A" }
            Caption { objectName: "waiting"; key: "opp_avlble"; visible: false; size: 28; bold: true; color: "#0f8f56" }
        }
        Button {
            objectName: "entry"
            color: card.free ? Theme.accent : Theme.primary
            implicitWidth: 270
            implicitHeight: 104
            Accessible.name: fee.text

            HBox {
                anchors.centerIn: parent
                spacing: Theme.xs

                Picture { objectName: "feeIcon"; size: 52; color: "white" }
                Heading { id: fee; objectName: "fee"; color: "white" }
            }
        }
    }
    Card {
        objectName: "ticketLine"
        color: "#105C9A"
        border.width: 0
        radius: Theme.s
        padding: Theme.xs

        RichLabel { objectName: "tickets"; sprites: ["arrow", "cash", "ticket"]; size: Theme.captionSize; centered: true }
    }
}
