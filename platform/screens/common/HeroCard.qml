import Kit

// The card at the head of a tab: a deep gradient with the wake's waves along its foot.
Rectangle {
    id: hero

    property color from: "#1560c4"
    property color to: "#12357f"
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * Theme.m
    radius: Theme.radius * 1.25
    gradient: Gradient {
        GradientStop { position: 0; color: hero.from }
        GradientStop { position: 1; color: hero.to }
    }
    Layout.fillWidth: true

    Picture { name: "menu/waves"; anchors.bottom: parent.bottom; width: hero.width; height: width * 200 / 1016 }
    VBox { id: column; anchors { fill: parent; margins: Theme.m } }
}
