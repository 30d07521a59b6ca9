import Kit
import "../parts"

CardButton {
    id: row

    property bool mega: false
    readonly property color captionColor: mega ? "#CF813C" : "#768590"
    readonly property color valueColor: mega ? "#B24C15" : "#105C9A"

    color: mega ? "#FDF3DF" : "#EFF9FE"

    HBox {
        Picture { name: "trophy"; size: 56; visible: !row.mega }
        Heading { objectName: "name"; color: row.mega ? "#B24C15" : "#2E75D9"; Layout.fillWidth: true }
        Tag { objectName: "flash"; tint: "#7a4fe0"; visible: false }
        Tag { objectName: "live"; key: "live"; tint: "#e0323c" }
    }
    HBox {
        spacing: Theme.m

        Card {
            color: row.mega ? "#ffe2a8" : "#d9ecfb"
            border.width: 0
            radius: Theme.controlRadius
            padding: Theme.s
            Layout.fillWidth: false
            Layout.preferredWidth: 300

            PrizePool {
                objectName: "pool"
                color: row.mega ? "#B24C15" : "#0F2E4D"
                cashColor: row.mega ? "#B24C15" : "#103655"
                iconColor: row.mega ? "#B24C15" : "white"
                captionColor: row.valueColor
            }
        }
        VBox {
            spacing: Theme.xs
            Layout.fillWidth: true

            HBox {
                spacing: Theme.xs

                Caption { key: "player"; color: row.captionColor }
                Caption { objectName: "players"; bold: true; color: row.valueColor; Layout.fillWidth: true }
            }
            Timeline { objectName: "timeline"; color: row.valueColor; captionColor: row.captionColor }
        }
        VBox {
            spacing: Theme.xs
            Layout.fillWidth: false
            Layout.preferredWidth: 270

            ActionButtons { objectName: "actions"; small: true; closedColor: "#d5dce6"; closedTextColor: "#5b6773" }
            Caption { objectName: "bonus"; size: 24; centered: true; wrapMode: Text.Wrap; color: row.valueColor }
        }
    }
    Card {
        objectName: "bottom"
        color: row.mega ? "#B24C15" : "#105C9A"
        border.width: 0
        radius: Theme.s
        padding: Theme.xs

        RichLabel { objectName: "tickets"; sprites: ["arrow", "cash", "ticket"]; size: Theme.captionSize; centered: true }
    }
}
