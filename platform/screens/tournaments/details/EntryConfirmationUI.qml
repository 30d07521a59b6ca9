import Kit

Popup {
    VBox { objectName: "entry" }
}
