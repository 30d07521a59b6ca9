import Kit

// From start to end. The dates take the caption's place unless both are today.
VBox {
    id: timeline

    property color color: Theme.text
    property color captionColor: Theme.muted
    property int size: Theme.captionSize * 1.06
    readonly property int column: size * 3.4

    spacing: 2
    Layout.fillWidth: false

    Caption { objectName: "duration"; key: "duration"; color: timeline.captionColor }
    HBox {
        objectName: "dates"
        spacing: timeline.size + Theme.xs

        Caption { objectName: "fromDate"; color: timeline.color; Layout.preferredWidth: timeline.column }
        Caption { objectName: "toDate"; color: timeline.color }
    }
    HBox {
        spacing: 0

        Heading { objectName: "fromTime"; size: timeline.size; color: timeline.color; Layout.preferredWidth: timeline.column }
        Icon { name: "arrow_forward"; size: timeline.size; color: timeline.captionColor; Layout.rightMargin: Theme.xs }
        Heading { objectName: "toTime"; size: timeline.size; color: timeline.color }
    }
}
