import Kit

// A first-time lesson: a row of `Lesson`s over a line of `hints` on the keys.
RacePopup {
    default property alias lessons: lessons.data
    property alias hints: hints.data

    panelWidth: 900
    content: [
        HBox { id: lessons; spacing: Theme.m },
        HBox { id: hints; centered: true; Layout.margins: Theme.xs },
        PrimaryButton { objectName: "ok"; text: "Got it"; hotkey: Qt.Key_Return; implicitWidth: 280; Layout.fillWidth: false; Layout.alignment: Qt.AlignHCenter }
    ]
}
