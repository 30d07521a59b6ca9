import Kit

Item {
    default property alias emptyLook: empty.data

    Layout.fillWidth: true
    Layout.fillHeight: true

    RecyclingList { objectName: "list"; anchors.fill: parent }
    Slot { id: empty; objectName: "empty"; visible: false; anchors.fill: parent }
}
