import Kit

// A first-time lesson: a row of `Lesson`s over a line of `hints` on the keys.
RacePopup {
    default property alias lessons: lessons.data
    property alias hints: hints.data

    panelWidth: 900
    content: [
        HBox { id: lessons; spacing: Theme.m },
        HBox { id: hints; centered: true; Layout.margins: Theme.xs },
        PrimaryButton { objectName: "ok"; text: "Got it"; hotkey: Qt.Key_Return; hotkeys: [Qt.Key_Space, Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down, Qt.Key_A, Qt.Key_D]; implicitWidth: 280; Layout.fillWidth: false; Layout.alignment: Qt.AlignHCenter }
    ]
}
