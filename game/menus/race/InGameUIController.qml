import Kit

Stage {
    Slot { objectName: "damage"; anchors.fill: parent }
    Slot { objectName: "banners"; anchors.fill: parent }
    Item {
        objectName: "hud"
        anchors.fill: parent

        Slot { objectName: "EndlessMenuSystem"; anchors.fill: parent; visible: false }
        Slot { objectName: "CheckPointMenuSystem"; anchors.fill: parent; visible: false }
    }
}
