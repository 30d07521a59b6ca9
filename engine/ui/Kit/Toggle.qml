import QtQuick
import QtQuick.Layouts

// A check box with a caption. `radio: true` draws it round and makes the toggles of one parent exclusive.
Pressable {
    id: toggle

    property bool radio: false

    checkable: true
    autoExclusive: radio
    implicitWidth: text ? leftPadding + implicitContentWidth : box.width
    implicitHeight: Math.max(Theme.compactHeight, implicitContentHeight)
    leftPadding: box.width + Theme.s
    opacity: enabled ? 1 : 0.5
    Layout.fillWidth: parent instanceof ColumnLayout

    contentItem: Label { text: toggle.text; wrapMode: Text.Wrap }
    indicator: Rectangle {
        id: box
        y: (toggle.height - height) / 2
        width: Theme.iconSize
        height: width
        radius: width * (toggle.radio ? 0.5 : 0.25)
        color: toggle.checked && !toggle.radio ? Theme.primary : Theme.sunken
        border { width: Theme.stroke * 1.4; color: toggle.checked || toggle.hovered ? Theme.primary : Theme.muted }

        Icon {
            anchors.centerIn: parent
            visible: toggle.checked
            name: toggle.radio ? "lens" : "check"
            size: box.width * (toggle.radio ? 0.62 : 0.85)
            color: toggle.radio ? Theme.primary : Theme.ink
        }
    }
}
