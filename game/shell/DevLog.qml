import Kit

Stage {
    sortOrder: 80

    Card {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.m }

        Caption { objectName: "build" }
        Caption { objectName: "sdk" }
    }
}
