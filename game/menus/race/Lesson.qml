import Kit

Card {
    property alias picture: picture.name
    property alias title: title.text
    property alias text: body.text

    color: Theme.raised
    spacing: Theme.xs
    Layout.preferredWidth: 1
    Layout.fillHeight: true

    Picture { id: picture; size: 92; Layout.alignment: Qt.AlignHCenter; Layout.margins: Theme.s }
    Heading { id: title; centered: true; size: 22 }
    Body { id: body; centered: true; size: Theme.captionSize + 1; verticalAlignment: Text.AlignTop; Layout.fillHeight: true }
}
