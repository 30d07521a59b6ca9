import Kit
import "../../common"

Pressable {
    implicitWidth: 200
    implicitHeight: 190
    Accessible.name: name.text

    PlayerAvatar { size: 128; anchors.horizontalCenter: parent.horizontalCenter }
    Rectangle {
        objectName: "friend"
        x: (parent.width - width) / 2 - 34
        width: badge.implicitWidth + Theme.s
        height: 34
        radius: height / 2
        color: Theme.accent

        Label { id: badge; key: "c_friends"; size: 22; bold: true; color: Theme.ink; anchors.centerIn: parent }
    }
    Label { id: name; objectName: "name"; size: 28; centered: true; width: parent.width; anchors.bottom: parent.bottom }
}
