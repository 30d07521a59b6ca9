import Kit

// The head of a sign-in step: a `picture` or a `glyph` in ripples.
Item {
    id: art

    property string picture
    property string glyph
    property color tint: Theme.gold
    property int size: 520

    implicitHeight: size
    Layout.fillWidth: true
    Layout.topMargin: Theme.xl
    Layout.bottomMargin: Theme.m

    Repeater {
        model: [1, 0.8, 0.6]

        Rectangle {
            required property real modelData

            anchors.centerIn: parent
            width: art.size * modelData
            height: width
            radius: width / 2
            color: Theme.faded(art.tint, 0.06)
            border { width: Theme.stroke; color: Theme.faded(art.tint, 0.1) }
        }
    }
    Picture {
        anchors.centerIn: parent
        size: art.size * (glyph ? 0.36 : 0.48)
        name: art.glyph || art.picture
        glyph: art.glyph !== ""
        color: glyph ? art.tint : "white"
    }
}
