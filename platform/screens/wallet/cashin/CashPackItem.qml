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

    Item {
        Layout.fillWidth: true
        implicitWidth: price.implicitWidth
        implicitHeight: price.implicitHeight

        // An offer's amount casts a shadow; the shadow's own rupee sign is transparent, so only the digits cast one.
        RichLabel {
            objectName: "priceShadow"
            visible: pack.exclusive
            anchors { centerIn: parent; horizontalCenterOffset: 2; verticalCenterOffset: 3 }
            width: price.width
            centered: true
            bold: true
            wrapMode: Text.NoWrap
            size: price.size
            color: "#99000000"
        }
        RichLabel {
            id: price
            objectName: "price"
            anchors.centerIn: parent
            width: parent.width
            centered: true
            bold: true
            wrapMode: Text.NoWrap
            size: pack.exclusive ? Theme.titleSize * 1.3 : Theme.headingSize
            color: pack.exclusive ? Theme.gold : pack.selected ? Theme.primary : Theme.text
        }
    }
    VBox {
        objectName: "bonus"

        Tag { key: "bonus"; tint: Theme.gold; Layout.alignment: Qt.AlignCenter }
        RichLabel { objectName: "rewards"; bold: true; Layout.fillWidth: false; Layout.alignment: Qt.AlignCenter }
    }
}
