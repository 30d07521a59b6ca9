import Kit

RacePopup {
    property alias text: body.text
    property alias yes: yes.text
    property alias no: no.text

    tint: Theme.accent

    Body { id: body; centered: true; color: Theme.text; size: 23; Layout.bottomMargin: Theme.s }
    ButtonRow {
        spacing: Theme.m

        QuietButton { id: no; objectName: "no"; text: "No" }
        PrimaryButton { id: yes; objectName: "yes"; text: "Yes"; hotkey: Qt.Key_Return }
    }
}
