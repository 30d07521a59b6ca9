import Kit

Stage {
    sortOrder: 30001

    Rectangle {
        objectName: "playMoney"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -radius }
        width: mark.implicitWidth + 2 * Theme.m
        height: 38 + radius
        radius: Theme.s
        color: Theme.violet

        Label {
            id: mark
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
            text: "PLAY MONEY"
            size: 26
            bold: true
            color: Theme.ink
        }
    }
    // Narrow enough to leave a page's back button free.
    CardButton {
        objectName: "notice"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.l }
        width: 780
        padding: Theme.s
        color: Theme.paper

        HBox {
            Emblem { objectName: "noticeGlyph"; tint: Theme.violet; size: Theme.compactHeight }
            VBox {
                spacing: 0

                Label { objectName: "noticeTitle"; size: Theme.captionSize; bold: true; color: Theme.ink }
                Body { objectName: "noticeText"; size: Theme.captionSize; color: Theme.ink; maximumLineCount: 3 }
            }
        }
    }
    Rectangle {
        objectName: "toast"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 240 }
        width: toastText.width + 2 * Theme.l
        height: toastText.height + 2 * Theme.m
        radius: Theme.l
        color: Theme.paper

        Body {
            id: toastText
            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 800)
            centered: true
            color: Theme.ink
        }
    }
}
