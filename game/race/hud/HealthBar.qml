import Kit

Item {
    implicitWidth: 340
    implicitHeight: 44

    Plate { anchors.fill: parent }
    Plate {
        objectName: "HealthBarNotification"
        anchors { fill: parent; margins: -Theme.stroke }
        opacity: 0
        color: Theme.faded(Theme.danger, 0.3)
        border { color: Theme.danger; width: Theme.xs }
    }
    Icon {
        id: heart
        name: "favorite"
        color: Theme.danger
        anchors { left: parent.left; leftMargin: Theme.m; verticalCenter: parent.verticalCenter }
    }
    Item {
        id: track
        objectName: "track"
        anchors { left: heart.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        anchors { leftMargin: Theme.s; rightMargin: Theme.m; topMargin: 10; bottomMargin: 10 }

        Row {
            objectName: "segments"
            spacing: Theme.xs
        }
    }
    Template {
        objectName: "segment"

        Plate {
            width: (track.width + Theme.xs) / 14 - Theme.xs
            height: track.height
            radius: 2
            color: Theme.text
        }
    }
}
