import Kit

Pane {
    id: panel

    property bool isShort: false

    component Line: HBox {
        id: line

        property bool minor: false
        property color captionColor: Theme.muted
        property color color: minor ? Theme.muted : Theme.text

        Layout.leftMargin: minor ? Theme.m : 0

        Label {
            objectName: "caption"
            size: line.minor ? Theme.captionSize : Theme.bodySize
            color: line.captionColor
            Layout.fillWidth: true
        }
        Amount { objectName: "amount"; size: line.minor ? Theme.captionSize : Theme.headingSize; color: line.color }
    }

    component PayButton: PrimaryButton {
        HBox {
            anchors.centerIn: parent

            Heading { objectName: "caption"; color: Theme.ink }
            Plate {
                implicitWidth: amount.implicitWidth + 2 * Theme.s
                implicitHeight: Theme.compactHeight - Theme.xs
                radius: height / 2
                color: Theme.faded(Theme.ink, 0.85)

                Amount { id: amount; objectName: "amount"; anchors.centerIn: parent }
            }
        }
    }

    padding: 0
    Layout.fillHeight: false
    overlays: LoadingPanel { objectName: "loading"; color: Theme.faded(Theme.surface, 0.85); degreesPerSecond: 360 }

    Title { key: "confirm_entry"; centered: true }
    RichLabel {
        objectName: "prize"
        sprites: ["cash", "coupon", "ticket", "token"]
        color: Theme.gold
        bold: true
        centered: true
        visible: false
    }
    Card {
        color: Theme.sunken
        spacing: Theme.m

        Line { objectName: "balance" }
        Divider {}
        Line { objectName: "fee" }
        Line { objectName: "fromBonus"; minor: true }
        Line { objectName: "fromDeposits"; minor: true }
        Line { objectName: "paying"; captionColor: Theme.text }
    }
    Card {
        objectName: "remaining"
        color: Theme.paper

        Line { color: panel.isShort ? "#E85528" : "black"; captionColor: color }
    }
    VBox {
        PayButton { objectName: "pay" }
        PayButton { objectName: "addAndPay"; color: Theme.gold }
        GoldButton { objectName: "earnTokens"; key: "earn_tokens" }
        PrimaryButton { objectName: "free"; key: "free" }
        QuietButton { objectName: "cancel"; key: "cancel" }
    }
}
