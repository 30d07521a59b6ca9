import QtQuick
import QtQuick.Layouts

// What a list shows when it has nothing. The controller binds it as the message's label.
Item {
    id: empty

    property alias glyph: emblem.name
    property alias key: message.key
    property alias text: message.text
    readonly property string widgetKind: "label"
    readonly property string colorProperty: "tint"
    property alias tint: emblem.tint

    implicitHeight: emblem.size + column.spacing + message.implicitHeight + 2 * Theme.l
    Layout.fillWidth: true
    Layout.fillHeight: true

    VBox {
        id: column
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: Theme.m
        visible: message.text !== ""

        Emblem { id: emblem; name: "inbox"; tint: Theme.muted; visible: empty.height > size + 2 * Theme.xl }
        Body { id: message; centered: true }
    }
}
