import Kit

// The outlines of a list's cards, breathing while it loads.
Item {
    id: skeleton

    property int rowHeight: 270

    component Bone: Rectangle {
        height: 36
        radius: height / 2
        color: Theme.raised
    }

    visible: false
    clip: true

    SequentialAnimation on opacity {
        running: skeleton.visible
        loops: Animation.Infinite

        NumberAnimation { from: 1; to: 0.5; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
    }

    Repeater {
        model: 4

        Rectangle {
            id: row

            required property int index

            y: index * (height + Theme.s)
            width: skeleton.width
            height: skeleton.rowHeight
            radius: Theme.radius
            color: Theme.surface
            opacity: 1 - 0.22 * index

            Bone { id: lead; x: Theme.m; y: x; width: height; height: row.height - 2 * y; radius: Theme.controlRadius }
            Bone { x: lead.width + 2 * Theme.m; y: row.height / 2 - height - Theme.xs; width: row.width * 0.45 }
            Bone { x: lead.width + 2 * Theme.m; y: row.height / 2 + Theme.xs; width: row.width * 0.28 }
        }
    }

    // Three quarters of a turn every half second, as every request's indicator.
    Spinner { objectName: "spinner"; anchors.centerIn: parent; degreesPerSecond: 540 }
}
