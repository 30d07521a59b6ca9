import Kit

// A main action whose caption, "fee", shows a currency's picture.
PrimaryButton {
    Accessible.name: fee.markup

    RichLabel { id: fee; objectName: "fee"; anchors.fill: parent; centered: true; bold: true; size: parent.size; color: parent.textColor }
}
