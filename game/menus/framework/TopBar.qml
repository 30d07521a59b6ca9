import Kit

// The main menu puts its store buttons on the right ends of the two plates.
Stage {
    sortOrder: -20

    component Purse: Item {
        anchors.right: parent.right
        y: Theme.m
        height: 48

        Plate { anchors.fill: parent; border { width: Theme.stroke; color: Theme.line } }
    }

    Purse {
        anchors.rightMargin: 216
        width: 216

        Amount { objectName: "coins"; x: Theme.m; height: parent.height; currency: "coin" }
    }
    Purse {
        anchors.rightMargin: Theme.xl
        width: 166

        Amount { objectName: "gems"; x: Theme.m; height: parent.height; currency: "gem" }
    }
}
