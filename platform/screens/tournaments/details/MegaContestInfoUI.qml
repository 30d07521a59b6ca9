import Kit

Popup {
    Picture { name: "ticket"; size: 180; Layout.alignment: Qt.AlignCenter }
    Title { key: "mg_header"; centered: true; color: Theme.gold }
    Body { key: "mg_header_desc"; centered: true; color: Theme.muted }
    ScrollView { objectName: "entries"; Layout.fillWidth: true; Layout.fillHeight: true }
    GoldButton { objectName: "alright"; key: "alright" }

    Template {
        objectName: "MegaContestInfo"

        VBox {
            spacing: Theme.xs / 2

            Body { objectName: "header"; bold: true; color: Theme.text }
            Body { objectName: "text"; size: Theme.captionSize; color: Theme.muted }
        }
    }
}
