import Kit

// A dialog of the phone rather than the app, and marked as such.
Popup {
    sortOrder: 30000
    color: Theme.raised

    Tag { text: "SANDBOX PHONE"; tint: Theme.violet; Layout.alignment: Qt.AlignCenter }
}
