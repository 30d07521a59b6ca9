import Kit
import "../framework"

// What both garages show: an arrow on each side of the jet ski, which the arrow keys press too, and their children on
// the strip MST_SML_BOTTOM.
MenuPage {
    id: page

    default property alias cells: cells.data
    property alias extras: area.data

    overlays: Item {
        id: area
        anchors.centerIn: parent
        width: 1120
        height: 720

        IconButton { objectName: "left"; y: 270; size: 80; name: "chevron_left"; text: "Previous"; hotkey: Qt.Key_Left; color: Theme.primary; textColor: Theme.ink }
        IconButton { objectName: "right"; x: 660; y: 270; size: 80; name: "chevron_right"; text: "Next"; hotkey: Qt.Key_Right; color: Theme.primary; textColor: Theme.ink }
        HBox { id: cells; y: 520; width: parent.width; height: 120; spacing: Theme.xl }
    }
}
