import Kit
import "../lists"

PlayerRow {
    Button {
        objectName: "like"
        compact: true
        glyph: selected ? "favorite" : "favorite_border"
        color: selected ? Theme.faded(Theme.danger, 0.16) : Theme.raised
        textColor: selected ? Theme.danger : Theme.text
    }
    Spinner { objectName: "waiting"; size: Theme.iconSize }
}
