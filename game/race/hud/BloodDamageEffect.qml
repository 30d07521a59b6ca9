import Kit

Item {
    component Corner: Picture {
        name: "banners/damage_corner"
        size: 420
    }

    Item {
        objectName: "corners"
        anchors.fill: parent
        visible: false

        Corner { anchors { left: parent.left; top: parent.top } }
        Corner { rotation: 90; anchors { right: parent.right; top: parent.top } }
        Corner { rotation: 180; anchors { right: parent.right; bottom: parent.bottom } }
        Corner { rotation: 270; anchors { left: parent.left; bottom: parent.bottom } }
    }
}
