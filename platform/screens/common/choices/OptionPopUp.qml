import Kit

Sheet {
    arrives: false

    Template { objectName: "option"; Button {} }
    VBox { objectName: "options" }
    QuietButton { objectName: "dismiss"; key: "cancel" }
}
