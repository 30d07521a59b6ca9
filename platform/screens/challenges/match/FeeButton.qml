import Kit

// A main action whose caption, "fee", shows a currency's picture.
PrimaryButton {
    Accessible.name: fee.markup

    // The caption's shadow, a little below it, with spaces where the caption shows the currency's picture.
    Label {
        objectName: "feeShadow"
        anchors { fill: parent; topMargin: 3; bottomMargin: -3 }
        visible: text !== ""
        centered: true
        bold: true
        size: parent.size
        color: Theme.ink
        opacity: 0.3
    }
    RichLabel { id: fee; objectName: "fee"; anchors.fill: parent; centered: true; bold: true; size: parent.size; color: parent.textColor }
}
