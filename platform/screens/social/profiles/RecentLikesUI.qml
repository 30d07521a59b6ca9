import Kit
import "../lists"

Page {
    key: "rec_liker"
    overlays: PageLoading { objectName: "busy" }

    Slot {
        RecyclingList { objectName: "list" }
        EmptyState { objectName: "empty"; key: "no_lks"; glyph: "favorite"; tint: Theme.danger; visible: false }
    }
}
