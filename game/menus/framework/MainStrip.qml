import Kit

Stage {
    id: strip

    sortOrder: -30

    Rectangle {
        objectName: "band"
        anchors.centerIn: parent
        width: strip.width
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.background, 0.95) }
            GradientStop { position: 1; color: Theme.faded(Qt.lighter(Theme.background, 1.35), 0.88) }
        }

        Rectangle { width: parent.width; height: 5; color: Theme.primary }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.accent }
    }
    Item {
        objectName: "title"
        x: (strip.width - 1120) / 2
        y: (strip.height - height) / 2
        width: label.implicitWidth + 2 * Theme.xl
        height: 60

        Plate { anchors.fill: parent; radius: 0; color: Theme.primary }
        Repeater {
            model: 3

            Plate {
                required property int index

                x: label.implicitWidth + 2 * Theme.xl + 8 + 20 * index
                width: 12 - 3 * index
                height: 60
                radius: 0
                color: Theme.primary
            }
        }
        Title { id: label; objectName: "label"; anchors.centerIn: parent; color: Theme.ink; wrapMode: Text.NoWrap }
    }
    Rectangle {
        objectName: "bottomStrip"
        anchors.bottom: parent.bottom
        width: strip.width
        height: 36
        color: Theme.sunken

        Caption { x: Theme.xl; height: parent.height; text: "WAKE BLITZ"; bold: true; color: Theme.accent }
        Caption { anchors { right: parent.right; rightMargin: Theme.xl } height: parent.height; text: "Esc goes back" }
    }
}
