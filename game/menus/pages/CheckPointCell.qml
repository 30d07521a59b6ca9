import Kit
import "../framework"

Tile {
    id: cell

    property bool locked: false

    implicitHeight: 148
    horizontalPadding: 20
    spacing: Theme.xs
    selected: !locked
    feedback: !locked
    color: locked ? Theme.sunken : Theme.raised
    overlays: Icon { objectName: "lock"; anchors { top: parent.top; right: parent.right; margins: Theme.m } name: "lock"; color: Theme.muted }

    Caption { objectName: "index"; bold: true; color: cell.locked ? Theme.muted : Theme.accent }
    Heading { objectName: "title"; color: cell.locked ? Theme.muted : Theme.text }
    Spacer {}
    HBox {
        VBox {
            spacing: 0

            Caption { objectName: "distance"; size: 18 }
            Caption { objectName: "time"; size: 18 }
        }
        HBox {
            objectName: "stars"
            spacing: 2
            Layout.fillWidth: false

            Picture { objectName: "star1"; name: "star"; size: 38 }
            Picture { objectName: "star2"; name: "star"; size: 38 }
            Picture { objectName: "star3"; name: "star"; size: 38 }
        }
    }
}
