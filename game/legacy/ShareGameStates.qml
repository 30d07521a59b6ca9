import Kit

VBox {
    ShareButtons { objectName: "EndlessMode" }
    ShareButtons { objectName: "EscapeMode"; visible: false }
    HBox {
        objectName: "noConnection"
        centered: true
        visible: false

        Label { text: "No internet connection"; color: Theme.danger }
        Button { objectName: "ok"; text: "OK"; compact: true }
    }
}
