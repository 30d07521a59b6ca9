import Kit

// From start to end. The dates take the caption's place unless both are today.
VBox {
    id: timeline

    property color color: Theme.text
    property color captionColor: Theme.muted
    property int size: Theme.captionSize * 1.06
    readonly property int column: size * 3.4

    // Each row's arrow keeps its place while hidden, so that the dates stand over their times.
    component Arrow: Item {
        property alias arrowName: icon.objectName

        implicitWidth: timeline.size + Theme.xs
        implicitHeight: timeline.size

        Icon { id: icon; name: "arrow_forward"; size: timeline.size; color: timeline.captionColor }
    }

    spacing: 2
    Layout.fillWidth: false

    Caption { objectName: "duration"; key: "duration"; color: timeline.captionColor }
    HBox {
        objectName: "dates"
        spacing: 0

        Caption { objectName: "fromDate"; color: timeline.color; Layout.preferredWidth: timeline.column }
        Arrow { arrowName: "dateArrow" }
        Caption { objectName: "toDate"; color: timeline.color }
    }
    HBox {
        spacing: 0

        Heading { objectName: "fromTime"; size: timeline.size; color: timeline.color; Layout.preferredWidth: timeline.column }
        Arrow { arrowName: "timeArrow" }
        Heading { objectName: "toTime"; size: timeline.size; color: timeline.color }
    }
}
