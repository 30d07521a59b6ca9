import Kit

// A progress bar cut into steps.
ProgressBar {
    id: bar

    property int steps: 5

    implicitHeight: 20

    Repeater {
        model: bar.steps - 1

        Plate {
            required property int index

            x: bar.width * (index + 1) / bar.steps - width / 2
            width: 4
            height: bar.height
            radius: 0
            color: Theme.raised
        }
    }
}
