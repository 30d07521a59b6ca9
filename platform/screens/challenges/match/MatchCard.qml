import Kit

// One player on the match screen, for ChallengerDetails.
Item {
    property color tone: Theme.accent

    width: 360
    height: 400

    Rectangle {
        objectName: "border"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 292
        height: width
        radius: width / 2
        color: parent.tone

        Rectangle { anchors { fill: parent; margins: 8 } radius: width / 2; color: Theme.background }
        Avatar { objectName: "photo"; anchors.centerIn: parent; size: 260 }
        Rectangle {
            objectName: "question"
            anchors.centerIn: parent
            width: 260
            height: width
            radius: width / 2
            color: Theme.raised
            visible: false
            Display { anchors.centerIn: parent; text: "?"; size: 150; color: Theme.muted }
        }
        Spinner { objectName: "photoLoading"; anchors.centerIn: parent; visible: false }
        Rectangle {
            objectName: "pro"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            width: 104
            height: 46
            radius: height / 2
            color: Theme.gold
            Caption { anchors.centerIn: parent; text: "PRO"; bold: true; color: Theme.ink }
        }
    }
    Heading {
        objectName: "name"
        y: 324
        width: parent.width
        centered: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.captionSize
    }
    // Nobody has a score yet.
    Label { objectName: "scoreLabel"; visible: false }
    Label { objectName: "score"; visible: false }
}
