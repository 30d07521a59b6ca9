import Kit

PausePanel {
    Card {
        objectName: "challenge"
        visible: false

        Heading { objectName: "name"; color: Theme.gold }
        Label { objectName: "distance" }
        Label { objectName: "score" }
        Label { objectName: "coins" }
    }
    VBox {
        objectName: "timeOut"
        visible: false
        spacing: 0

        Display { objectName: "timeLeft"; size: 96; centered: true; color: Theme.danger }
        Body { text: "Resume in time, or the race ends with your score so far."; centered: true }
    }
}
