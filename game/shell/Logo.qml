import Kit

// The game's name, in two leaning lines with speed streaks. `size` is the height of its letters.
Item {
    id: logo

    property int size: 100

    implicitWidth: size * 4.1
    implicitHeight: size * 1.95

    Repeater {
        model: [{ top: 1.2, length: 0.75 }, { top: 1.42, length: 0.95 }, { top: 1.64, length: 0.6 }]

        Plate {
            required property var modelData

            x: logo.size * (1.2 - modelData.top * 0.18 - modelData.length)
            y: logo.size * modelData.top - height / 2
            width: logo.size * modelData.length
            height: logo.size * 0.1
            radius: 2
            color: Theme.accent
        }
    }
    ShadowText { text: "WAKE"; size: logo.size; x: logo.size * 0.15; y: -logo.size * 0.1 }
    ShadowText { text: "BLITZ"; size: logo.size; x: logo.size * 1.05; y: logo.size * 0.8; color: Theme.primary }
}
