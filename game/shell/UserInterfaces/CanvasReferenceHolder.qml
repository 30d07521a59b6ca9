import Kit

Stage {
    sortOrder: 10

    Slot { objectName: "camera"; anchors.fill: parent }
    Slot { objectName: "overlay"; anchors.fill: parent }
}
