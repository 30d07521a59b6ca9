import Kit
import "../framework"

MenuPage {
    component PowerUp: Tile {
        property alias picture: picture.name
        property alias title: title.text

        padding: 20
        spacing: 10
        Layout.fillHeight: true

        Picture { id: picture; size: 112; Layout.alignment: Qt.AlignHCenter }
        Heading { id: title; size: 22; centered: true; font.capitalization: Font.AllUppercase }
        LevelBar { objectName: "bar"; color: Theme.accent }
        Body { objectName: "gain"; size: 18; centered: true; color: Theme.muted; Layout.fillHeight: true }
        VBox {
            objectName: "CostDetail"
            Layout.minimumHeight: 52

            Item {
                objectName: "price"
                implicitHeight: 52
                Layout.fillWidth: true

                Plate { anchors.fill: parent; color: Theme.sunken; border { width: Theme.stroke; color: Theme.primary } }
                Amount { objectName: "cost"; anchors.centerIn: parent; color: Theme.primary }
            }
        }
    }

    HBox {
        spacing: Theme.m
        Layout.fillHeight: true

        PowerUp { objectName: "CoinMagnet"; picture: "powerups/magnet"; title: "Coin magnet" }
        PowerUp { objectName: "MegaCoins"; picture: "powerups/mega_coin"; title: "Mega coins" }
        PowerUp { objectName: "ScoreMultiplier"; picture: "powerups/multiplier"; title: "Score multiplier" }
        PowerUp { objectName: "NearMiss"; picture: "powerups/near_miss"; title: "Near miss" }
    }
}
