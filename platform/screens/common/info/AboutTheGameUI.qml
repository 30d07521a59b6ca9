import Kit

Popup {
    Picture {
        objectName: "icon"
        size: 260
        radius: Theme.radius * 1.5
        Layout.alignment: Qt.AlignCenter

        Spinner { objectName: "loading"; anchors.centerIn: parent }
    }
    Title { objectName: "name"; centered: true; maximumLineCount: 2 }
    Body { objectName: "description"; centered: true; color: Theme.muted; maximumLineCount: 18 }
    PrimaryButton { objectName: "ok"; key: "about_game_ok" }
}
