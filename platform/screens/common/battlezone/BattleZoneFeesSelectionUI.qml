import Kit

// The fee choice in place. The screens that carry it keep it hidden: the fee screen makes the choice.
Card {
    Label { objectName: "entryFeeDesc"; centered: true }
    HBox {
        Picture {
            objectName: "gameIcon"
            name: "trophy"
            size: 120
            crop: true
            radius: Theme.m

            Spinner { objectName: "loading"; visible: false; anchors.centerIn: parent; degreesPerSecond: 360 }
        }
        Title { objectName: "gameName"; Layout.fillWidth: true }
    }
    GridBox { objectName: "fees" }
    HBox {
        QuietButton { objectName: "cancel"; Layout.fillWidth: true }
        PrimaryButton {
            objectName: "start"
            Layout.fillWidth: true
            Accessible.name: fee.markup

            RichLabel { id: fee; objectName: "fee"; anchors.fill: parent; centered: true; bold: true; size: parent.size; color: parent.textColor }
        }
    }
}
