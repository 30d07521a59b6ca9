import Kit

// One of a challenge's two players.
Card {
    id: side

    property color tone: Theme.primary

    implicitHeight: 300
    padding: Theme.l
    spacing: Theme.m
    color: Theme.raised
    border { width: 3; color: tone }
    Layout.fillWidth: false
    Layout.preferredWidth: 330

    Spacer {}
    Avatar { objectName: "photo"; size: 88; Layout.alignment: Qt.AlignHCenter }
    Heading { objectName: "name"; size: 32; centered: true }
    Tag { objectName: "turn"; tint: side.tone; visible: false; Layout.alignment: Qt.AlignHCenter }
    // Its texts begin with two blanks.
    Heading { objectName: "score"; size: 28; centered: true; color: side.tone; rightPadding: Theme.m }
    Spacer {}
}
