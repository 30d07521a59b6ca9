import Kit

// Half as high as its bubbles, so that the rows interlock like a honeycomb.
Item {
    id: row

    implicitHeight: 220
    Layout.fillWidth: true

    FriendZoneSubItem { objectName: "left"; width: row.width / 3 }
    FriendZoneSubItem { objectName: "middle"; width: row.width / 3; x: width }
    FriendZoneSubItem { objectName: "right"; width: row.width / 3; x: 2 * width }
}
