import Kit

Item {
    implicitHeight: 104
    Layout.fillWidth: true

    Rectangle {
        objectName: "backing"
        anchors { fill: parent; topMargin: tag.height / 2 }
        radius: Theme.radius
        border { width: Theme.stroke; color: Theme.line }
    }
    Plate { id: tag; objectName: "tag"; x: Theme.m; width: title.implicitWidth + Theme.l; height: 26 }
    Caption { id: title; objectName: "winnersTitle"; text: "Winners"; anchors.centerIn: tag; bold: true; color: Theme.ink; font.capitalization: Font.AllUppercase }
    Pager {
        objectName: "winners"
        wraps: true
        anchors { left: parent.left; right: ribbon.left; top: tag.bottom; bottom: parent.bottom; leftMargin: Theme.m; rightMargin: Theme.s }
    }
    Template {
        objectName: "winner"

        Item {
            HBox {
                anchors.fill: parent

                Avatar { objectName: "photo"; size: 54 }
                VBox {
                    spacing: 0

                    Label { objectName: "name"; bold: true }
                    Caption { objectName: "place" }
                }
            }
        }
    }
    Plate {
        id: ribbon
        objectName: "ribbon"
        width: 116
        height: 38
        anchors { right: parent.right; rightMargin: Theme.m; top: tag.bottom; topMargin: Theme.s }
    }
    Label { objectName: "prize"; anchors { fill: ribbon; margins: Theme.xs } bold: true; centered: true; color: Theme.ink; fontSizeMode: Text.HorizontalFit }
    Row {
        objectName: "dots"
        spacing: Theme.xs
        anchors { horizontalCenter: ribbon.horizontalCenter; top: ribbon.bottom; topMargin: Theme.s + 2 }

        PageDot { objectName: "dot1" }
        PageDot { objectName: "dot2" }
        PageDot { objectName: "dot3" }
        PageDot { objectName: "dot4" }
        PageDot { objectName: "dot5" }
    }
}
