import QtQuick
import Kit.Native

// Wrapping text with tags (see engine/ui/RichText.h). In QML give it `key` or `markup`, never `text`.
Label {
    property string markup: key ? Host.translate(key, Host.language) : ""
    // The pictures behind <sprite=0>, <sprite=1> and so on.
    property var sprites: Theme.game ? ["coin", "gem", "star"] : ["arrow", "cash", "token"]

    text: Host.html(markup, sprites, font.pixelSize, color, Theme.accent, Host.pixelScale)
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    elide: Text.ElideNone

    HoverHandler { cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : undefined }
}
