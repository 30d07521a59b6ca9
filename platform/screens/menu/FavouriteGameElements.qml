import Kit
import "../social/lists"

Card {
    HBox {
        spacing: Theme.m

        GameIcon { size: 170 }
        VBox {
            spacing: Theme.xs
            Layout.fillWidth: true

            Heading { objectName: "name" }
            RichLabel { objectName: "tournaments"; size: Theme.captionSize }
            RichLabel { objectName: "challenges"; size: Theme.captionSize }
        }
    }
}
