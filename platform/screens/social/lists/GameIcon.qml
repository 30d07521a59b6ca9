import Kit

// A game's "gameIcon" under the spinner "loading".
Rectangle {
    id: frame

    property int size: 140

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.22
    color: Theme.raised

    Picture { objectName: "gameIcon"; name: "trophy"; size: frame.size; crop: true; radius: frame.radius }
    Spinner { objectName: "loading"; visible: false; size: frame.size * 0.5; anchors.centerIn: parent }
}
