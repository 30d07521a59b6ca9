import Kit

Popup {
    Item {
        implicitWidth: 260
        implicitHeight: 260
        Layout.alignment: Qt.AlignCenter

        Picture { objectName: "icon"; size: 260; radius: Theme.radius * 1.5 }
        Spinner { objectName: "loading"; visible: false; anchors.centerIn: parent }
    }
    Title { objectName: "name"; centered: true; maximumLineCount: 2 }
    Body { objectName: "description"; centered: true; color: Theme.muted; maximumLineCount: 18 }
    PrimaryButton { objectName: "ok"; key: "about_game_ok" }
}
