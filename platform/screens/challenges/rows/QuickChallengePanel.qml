import Kit

Card {
    topPadding: Theme.xs
    bottomPadding: Theme.s
    spacing: 0

    HBox {
        Label { key: "quick_chlng_header"; bold: true; Layout.fillWidth: true }
        LinkButton { objectName: "seeAll"; key: "quick_chlng_view_all1" }
    }
    ScrollRow {
        objectName: "players"
        spacing: Theme.xs

        Pressable {
            id: viewAll
            objectName: "viewAll"
            key: "quick_chlng_view_all2"
            implicitWidth: 200
            implicitHeight: 190

            Emblem { name: "group"; size: 128; anchors.horizontalCenter: parent.horizontalCenter }
            Caption { text: viewAll.text; size: 28; centered: true; width: parent.width; anchors.bottom: parent.bottom }
        }
    }
}
