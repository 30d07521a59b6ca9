import Kit

CardButton {
    id: pack

    property bool exclusive: false

    implicitWidth: Math.max(exclusive ? 325 : 239, price.implicitWidth + 2 * padding)
    padding: Theme.s
    verticalPadding: Theme.m
    color: selected ? Qt.tint(Theme.surface, Theme.faded(Theme.primary, 0.16)) : Theme.surface
    Layout.fillWidth: false
    Layout.fillHeight: true

    RichLabel {
        id: price
        objectName: "price"
        centered: true
        bold: true
        wrapMode: Text.NoWrap
        size: pack.exclusive ? Theme.titleSize * 1.3 : Theme.headingSize
        color: pack.exclusive ? Theme.gold : pack.selected ? Theme.primary : Theme.text
    }
    VBox {
        objectName: "bonus"

        Tag { key: "bonus"; tint: Theme.gold; Layout.alignment: Qt.AlignCenter }
        RichLabel { objectName: "rewards"; bold: true; Layout.fillWidth: false; Layout.alignment: Qt.AlignCenter }
    }
}
