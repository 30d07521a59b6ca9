import Kit

Stage {
    sortOrder: 80

    Card {
        // Above the menus' footer strip.
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.m; bottomMargin: 36 + Theme.m }

        Caption { objectName: "build" }
        Caption { objectName: "sdk" }
    }
}
