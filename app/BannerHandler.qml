import Kit
import "../game/shell"

Stage {
    opaque: true

    Logo { anchors.centerIn: parent; size: 132 }
}
