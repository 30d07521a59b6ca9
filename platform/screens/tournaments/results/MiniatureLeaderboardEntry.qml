import Kit
import "../parts"

Card {
    id: row

    property bool own: false
    readonly property color ribbon: own ? "#FF9528" : "#287FFF"

    padding: Theme.m
    topPadding: own ? Theme.m : Theme.s + 4
    bottomPadding: topPadding
    color: own ? Theme.raised : Theme.surface
    border.color: own ? ribbon : color

    HBox {
        spacing: Theme.m

        Rectangle {
            objectName: "rank"

            property alias text: rank.text
            readonly property string widgetKind: "label"

            implicitWidth: Math.max(124, rank.implicitWidth + 2 * Theme.s)
            implicitHeight: 76
            radius: height / 2
            color: row.ribbon

            Label { id: rank; anchors.centerIn: parent; bold: true; color: row.own ? Theme.ink : Theme.text }
        }
        Portrait { objectName: "profile"; ring: row.ribbon }
        VBox {
            spacing: 0

            Label { objectName: "name"; color: row.own ? row.ribbon : Theme.muted }
            Heading { objectName: "score"; size: Theme.titleSize }
        }
        VBox {
            spacing: 4
            Layout.fillWidth: false

            Caption { objectName: "youCanWin"; key: "you_can_win"; size: 28; horizontalAlignment: Text.AlignRight }
            RewardPair { objectName: "rewards"; stacked: true; size: Theme.bodySize; Layout.alignment: Qt.AlignRight }
        }
    }
}
