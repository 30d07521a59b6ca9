import Kit

Card {
    spacing: Theme.m
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.surface, Theme.faded(Theme.violet, 0.4)) }
        GradientStop { position: 1; color: Theme.surface }
    }

    HBox {
        spacing: Theme.m

        Picture { objectName: "gameIcon"; name: "trophy"; size: 148; crop: true; radius: Theme.controlRadius }
        VBox {
            spacing: Theme.xs
            Layout.fillWidth: true

            Body { objectName: "description"; bold: true; color: Theme.text }
            RichLabel { objectName: "prize"; sprites: ["cash", "coupon", "ticket", "token"]; color: Theme.gold; bold: true }
        }
        Display { objectName: "seconds"; centered: true; Layout.preferredWidth: 150 }
    }
    ProgressBar { objectName: "fill"; color: Theme.gold; Layout.fillWidth: true }
}
