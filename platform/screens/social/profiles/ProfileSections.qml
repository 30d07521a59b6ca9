import Kit

// What every profile tells of its player: their own words, their figures and their games.
VBox {
    property alias noGamesKey: noGames.key

    component Figure: Card {
        id: card

        property alias picture: icon.name
        property alias figure: value.objectName
        property alias tone: value.color
        property alias key: caption.key

        padding: Theme.s
        topPadding: Theme.m
        spacing: Theme.xs / 2
        Layout.preferredWidth: 1
        Layout.fillHeight: true

        Picture { id: icon; size: 76; Layout.alignment: Qt.AlignHCenter }
        Label { id: value; size: 50; bold: true; centered: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 28 }
        Body { id: caption; size: 28; centered: true; lineHeight: 1; Layout.fillHeight: true; verticalAlignment: Text.AlignTop }
    }

    component Header: Label {
        bold: true
        Layout.topMargin: Theme.xs
    }

    spacing: Theme.s

    VBox {
        objectName: "aboutPanel"
        visible: false

        Header { objectName: "aboutHeader" }
        Card { Body { objectName: "about"; color: Theme.text } }
    }
    Header { objectName: "statsHeader" }
    HBox {
        Figure { picture: "winnings"; figure: "cashWon"; key: "cash_won"; tone: Theme.gold }
        Figure { picture: "trophy"; figure: "tournamentsPlayed"; key: "trns_played" }
        Figure { picture: "bolt"; figure: "challengesPlayed"; key: "chlngs_played" }
    }
    HBox {
        Pressable {
            objectName: "gamesPanel"
            feedback: false
            implicitHeight: 76
            Layout.fillWidth: true
            contentItem: Label { objectName: "gamesHeader"; bold: true }
        }
        LinkButton { objectName: "seeAll"; key: "see_all"; implicitHeight: 76 }
    }
    ScrollRow { objectName: "games" }
    Card {
        objectName: "noGames"
        visible: false

        Body { id: noGames; centered: true }
    }
}
