import Kit

// The upper part of both check-point result pages.
RacePopup {
    arrives: false  // its handler fades it in
    panelWidth: 740

    Heading { objectName: "level"; centered: true }
    HBox {
        centered: true

        Picture { objectName: "star1"; name: "star"; size: 96; Layout.topMargin: Theme.l }
        Picture { objectName: "star2"; name: "star"; size: 128 }
        Picture { objectName: "star3"; name: "star"; size: 96; Layout.topMargin: Theme.l }
    }
    HBox {
        spacing: Theme.m
        Layout.bottomMargin: Theme.s

        ResultFigure { objectName: "time"; caption: "Time"; picture: "shell/flag" }
        ResultFigure { objectName: "coins"; caption: "Coins"; picture: "coin" }
        ResultFigure { objectName: "bonus"; caption: "Bonus"; picture: "star" }
    }
}
