import Kit
import "../framework"

// What both garages show: an arrow on each side of the jet ski, and their children on the strip MST_SML_BOTTOM.
MenuPage {
    id: page

    default property alias cells: cells.data
    property alias extras: area.data

    overlays: Item {
        id: area
        anchors.centerIn: parent
        width: 1120
        height: 720

        IconButton { objectName: "left"; y: 270; size: 80; name: "chevron_left"; text: "Previous"; color: Theme.primary; textColor: Theme.ink }
        IconButton { objectName: "right"; x: 660; y: 270; size: 80; name: "chevron_right"; text: "Next"; color: Theme.primary; textColor: Theme.ink }
        HBox { id: cells; y: 520; width: parent.width; height: 120; spacing: Theme.xl }
    }
}
