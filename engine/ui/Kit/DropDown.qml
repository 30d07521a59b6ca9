import QtQuick
import QtQuick.Layouts

// Shows the chosen one of `options` (or the hint `key` while none is) and opens the list of them.
Pressable {
    id: drop

    property var options: []
    property int index: -1
    property bool open: false
    property bool invalid: false
    property color textColor: Theme.text
    property color hintColor: Theme.muted
    property color arrowColor: Theme.muted
    widgetKind: "dropDown"
    readonly property var listHost: open ? stageAround(drop) : drop
    readonly property bool hasChoice: index >= 0 && index < options.length

    implicitWidth: 6 * Theme.xl
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.m
    rightPadding: Theme.m + Theme.iconSize
    opacity: enabled ? 1 : 0.5
    Layout.fillWidth: true
    onClicked: open = true
    onVisibleChanged: open = false

    // The list is drawn over everything else on the nearest stage.
    function stageAround(item: Item): Item {
        return item instanceof Stage || !item.parent ? item : stageAround(item.parent)
    }

    background: FieldFrame { focused: drop.open || drop.hovered; invalid: drop.invalid }
    contentItem: Label {
        text: drop.hasChoice ? drop.options[drop.index] : drop.text
        color: drop.hasChoice ? drop.textColor : drop.hintColor
    }
    indicator: Icon {
        x: drop.width - width - Theme.s
        y: (drop.height - height) / 2
        name: drop.open ? "expand_less" : "expand_more"
        color: drop.arrowColor
    }

    Loader {
        parent: drop.listHost
        anchors.fill: parent
        z: 1
        active: drop.open

        sourceComponent: InputShield {
            readonly property point corner: drop.mapToItem(drop.listHost, 0, 0)

            id: shield
            onClicked: drop.open = false

            Rectangle {
                readonly property real below: shield.corner.y + drop.height + Theme.xs

                x: shield.corner.x
                y: below + height < shield.height ? below : Math.max(0, shield.corner.y - height - Theme.xs)
                width: drop.width
                height: Math.min(drop.options.length, 6.5) * Theme.controlHeight * 0.85 + 2 * Theme.xs
                radius: Theme.controlRadius
                color: Theme.raised
                border { width: Theme.stroke; color: Theme.line }

                Scroller {
                    anchors { fill: parent; margins: Theme.xs }
                    contentHeight: list.height

                    Column {
                        id: list

                        Repeater {
                            model: drop.options

                            MenuItem {
                                required property int index
                                required property string modelData

                                id: option
                                width: drop.width - 2 * Theme.xs
                                height: Theme.controlHeight * 0.85
                                horizontalPadding: Theme.s
                                text: modelData
                                chevron: false
                                onClicked: {
                                    drop.index = index
                                    drop.open = false
                                }

                                Icon { name: "check"; color: Theme.primary; visible: option.index === drop.index }
                            }
                        }
                    }
                }
            }
        }
    }
}
