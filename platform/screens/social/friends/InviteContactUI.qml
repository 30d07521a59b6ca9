import Kit
import "../lists"

Page {
    key: "invite_contacts"
    overlays: PageLoading { objectName: "busy" }

    Field { objectName: "search"; key: "search"; glyph: "search" }
    Slot {
        RecyclingList { objectName: "list" }
        EmptyState { objectName: "noContacts"; key: "no_contacts"; glyph: "contacts"; visible: false }
        EmptyState { objectName: "noMatch"; key: "invite_contact_no_search"; glyph: "search"; visible: false }
    }
}
