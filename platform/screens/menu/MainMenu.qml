import Kit

Page {
    hasHeader: false
    padding: 0
    spacing: 0

    // The balances lie here.
    Item { implicitHeight: 150 }
    Item {
        clip: true
        Layout.fillWidth: true
        Layout.fillHeight: true

        Strip { objectName: "strip"; anchors.fill: parent }
    }
    NavBar {
        objectName: "nav"

        NavButton { objectName: "social"; key: "social"; glyph: "people" }
        NavButton { objectName: "myGames"; key: "my_games"; glyph: "videogame_asset" }
        NavButton { objectName: "home"; key: "home"; glyph: "home" }
        NavButton { objectName: "wallet"; key: "wallet"; glyph: "account_balance_wallet" }
        NavButton {
            objectName: "profile"
            key: "profile"

            Avatar { objectName: "photo"; size: 66; anchors.centerIn: parent }
            Spinner { objectName: "photoLoading"; visible: false; size: 44; anchors.centerIn: parent }
        }
    }
}
