import Kit
import "../../common"

Pressable {
    id: bubble

    // The detail is a sum won.
    property bool winner: false
    readonly property color tone: winner ? Theme.gold : Theme.violet

    height: 430
    Accessible.name: name.text

    Rectangle {
        id: ring
        objectName: "ring"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.l
        width: 244
        height: width
        radius: width / 2
        color: Theme.faded(bubble.tone, 0.14)
        border { width: Theme.stroke; color: Theme.faded(bubble.tone, 0.55) }
    }
    Item {
        anchors.fill: ring

        PlayerAvatar { size: 208; ground: Theme.background; anchors.centerIn: parent }
        Icon { objectName: "pro"; name: "stars"; size: 56; color: Theme.gold; anchors.right: parent.right }
    }
    VBox {
        anchors { top: ring.bottom; topMargin: Theme.s; left: parent.left; right: parent.right }
        spacing: 0

        Label { id: name; objectName: "name"; size: 34; bold: true; centered: true }
        Caption { objectName: "detail"; size: 28; centered: true; color: bubble.winner ? Theme.gold : Theme.muted; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 22 }
        HBox {
            objectName: "played"
            centered: true
            spacing: Theme.xs

            Picture { name: "trophy"; size: 36 }
            Caption { objectName: "playedCount"; color: Theme.gold }
        }
    }
}
