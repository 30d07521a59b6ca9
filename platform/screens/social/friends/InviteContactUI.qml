import Kit
import "../lists"

Page {
    key: "invite_contacts"
    overlays: PageLoading { objectName: "busy" }

    Field { objectName: "search"; key: "search"; glyph: "search" }
    Slot {
        RecyclingList { objectName: "list" }
        // A search of an empty phone book finds nothing either: the two messages then share the place, one above the other.
        EmptyState {
            id: noContacts
            objectName: "noContacts"; key: "no_contacts"; glyph: "contacts"; visible: false
            anchors.bottomMargin: noMatch.visible ? parent.height / 2 : 0
        }
        EmptyState {
            id: noMatch
            objectName: "noMatch"; key: "invite_contact_no_search"; glyph: "search"; visible: false
            anchors.topMargin: noContacts.visible ? parent.height / 2 : 0
        }
    }
}
