import Kit

Sheet {
    Template { objectName: "option"; Button {} }
    VBox { objectName: "options" }
    QuietButton { objectName: "dismiss"; key: "cancel" }
}
