import Kit

Card {
    component Figure: RichLabel {
        sprites: ["trophy", "bolt"]
        size: Theme.captionSize
        wrapMode: Text.NoWrap
    }

    padding: Theme.s
    Layout.fillWidth: false
    Layout.preferredWidth: 470

    HBox {
        GameIcon { size: 130 }
        VBox {
            spacing: Theme.xs
            Layout.fillWidth: true

            Label { objectName: "name"; bold: true }
            HBox {
                spacing: Theme.m

                Figure { objectName: "tournaments" }
                Figure { objectName: "challenges" }
                Spacer {}
            }
        }
    }
}
