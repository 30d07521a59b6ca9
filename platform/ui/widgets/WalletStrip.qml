import Kit

Rectangle {
    implicitWidth: balances.implicitWidth + Theme.s + Theme.m
    implicitHeight: Theme.compactHeight
    radius: height / 2
    color: Theme.sunken
    border { width: Theme.stroke; color: Theme.line }

    HBox {
        id: balances
        x: Theme.s
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.m

        Amount { objectName: "cash"; currency: "cash"; size: Theme.bodySize }
        Amount { objectName: "tokens"; currency: "token"; size: Theme.bodySize }
    }
}
