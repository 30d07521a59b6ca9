import Kit

// A menu page that asks or tells one thing. Its children are its buttons.
MenuPage {
    id: page

    property alias glyph: icon.name
    property alias title: title.text
    property alias text: description.text
    default property alias buttons: buttons.data

    hasBack: false
    contentWidth: 620

    content: [
        Icon { id: icon; size: 72; color: Theme.primary; Layout.alignment: Qt.AlignHCenter },
        Title { id: title; objectName: "title"; size: 44; centered: true },
        Body { id: description; objectName: "description"; size: 22; centered: true; color: Theme.muted },
        ButtonRow { id: buttons; spacing: Theme.m; Layout.topMargin: Theme.s }
    ]
}
