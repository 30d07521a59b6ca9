import Kit
import "../../shell"

// One large figure over the race, which drops in whenever it changes.
ShadowText {
    id: figure

    size: 190
    color: text === "GO!" ? Theme.success : Theme.primary
    anchors { centerIn: parent; verticalCenterOffset: -120 }
    transform: Scale { id: drop; origin { x: figure.width / 2; y: figure.height / 2 } yScale: xScale }
    onTextChanged: arrival.restart()

    NumberAnimation { id: arrival; target: drop; property: "xScale"; from: 1.7; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
}
