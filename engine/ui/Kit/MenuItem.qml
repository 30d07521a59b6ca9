import QtQuick
import QtQuick.Layouts

// A row of a menu: glyph, caption, the children, and a chevron.
Pressable {
    id: item

    property string glyph
    property color tint: Theme.accent
    property bool chevron: true
    default property alias trailing: trailing.data

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.xs
    opacity: enabled ? 1 : 0.4
    Layout.fillWidth: true

    background: Rectangle { radius: item.radius; color: "#0fffffff"; visible: item.hovered || item.down }
    contentItem: HBox {
        spacing: Theme.m

        Emblem { visible: item.glyph !== ""; name: item.glyph; tint: item.tint; size: Theme.compactHeight }
        Label { text: item.text; Layout.fillWidth: true }
        HBox { id: trailing; Layout.fillWidth: false }
        Icon { visible: item.chevron; name: "chevron_right"; color: Theme.muted }
    }
}
