import Kit
import "../framework"

MenuPage {
    HBox {
        spacing: Theme.l

        Title { objectName: "level" }
        HBox {
            objectName: "stars"
            Layout.fillWidth: false

            Picture { objectName: "star1"; name: "star" }
            Picture { objectName: "star2"; name: "star" }
            Picture { objectName: "star3"; name: "star" }
            Picture { objectName: "star4"; name: "star" }
            Picture { objectName: "star5"; name: "star" }
        }
        Spacer { Layout.fillHeight: false }
        Amount { objectName: "coins" }
    }
    StatisticLines {}
}
