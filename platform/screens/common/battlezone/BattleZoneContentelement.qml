import Kit

// Four of them fit into a card's row.
Pressable {
    implicitWidth: 222
    implicitHeight: column.implicitHeight
    Accessible.name: name.text

    contentItem: VBox {
        id: column
        spacing: Theme.xs

        Item {
            implicitWidth: 132
            implicitHeight: 156
            Layout.alignment: Qt.AlignHCenter

            Picture { objectName: "gameIcon"; name: "trophy"; size: 132; crop: true; radius: Theme.controlRadius }
            Spinner { objectName: "loading"; visible: false; size: 66; x: 33; y: 33 }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: play.implicitWidth + 2 * Theme.s
                height: 46
                radius: height / 2
                color: Theme.primary

                Label { id: play; key: "bz_play"; size: 28; bold: true; color: Theme.ink; anchors.centerIn: parent }
            }
        }
        Caption { id: name; objectName: "name"; centered: true; color: Theme.text }
    }
}
