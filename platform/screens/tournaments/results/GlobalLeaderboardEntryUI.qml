import Kit
import "../parts"

// The widths are those of the column heads in TournamentGlobalLeaderboardUI.qml.
Card {
    id: row

    property bool own: false
    property bool podium: false
    // Shrinking a rank to fit lays its text out again at every move of the list, so only one that needs it shrinks.
    property bool longRank: false

    implicitHeight: 140
    padding: Theme.s
    topPadding: 0
    bottomPadding: 0
    radius: Theme.controlRadius
    color: own ? Theme.raised : Theme.surface
    border.color: own ? "#FF9528" : color

    HBox {
        Layout.fillHeight: true

        Label {
            objectName: "rank"
            size: Theme.captionSize * 1.1
            bold: true
            color: row.podium ? Theme.gold : Theme.muted
            fontSizeMode: row.longRank ? Text.HorizontalFit : Text.FixedSize
            Layout.preferredWidth: 150
        }
        Portrait { objectName: "profile"; size: 88 }
        Body { objectName: "name"; size: Theme.captionSize * 1.1; color: Theme.text; maximumLineCount: 2; Layout.fillWidth: true }
        Label { objectName: "score"; bold: true; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 160 }
        Item {
            implicitWidth: 250
            Layout.fillHeight: true

            RewardPair {
                objectName: "rewards"
                stacked: true
                size: 30
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            }
        }
    }
}
