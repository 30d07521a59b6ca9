import Kit
import "../lists"

Page {
    key: "friend_zone_header"
    spacing: 0
    overlays: PageLoading { objectName: "busy" }

    CardButton {
        objectName: "kind"
        verticalPadding: Theme.s
        Accessible.name: category.text

        HBox {
            Emblem { name: "explore"; tint: Theme.violet; size: 84 }
            Label { id: category; objectName: "category"; bold: true; Layout.fillWidth: true }
            Icon { name: "expand_more"; color: Theme.muted }
        }
    }
    Slot {
        Item {
            Icon { objectName: "refresh"; name: "refresh"; size: 88; color: Theme.accent; opacity: 0; y: Theme.l; anchors.horizontalCenter: parent.horizontalCenter }
            Emblem { objectName: "empty"; name: "people"; tint: Theme.muted; visible: false; anchors.centerIn: parent }
        }
        // The margin is for the last bubbles, which hang out of their row.
        ScrollView { objectName: "players"; spacing: 0; bottomMargin: 240; boundsBehavior: Flickable.DragOverBounds }
    }
}
