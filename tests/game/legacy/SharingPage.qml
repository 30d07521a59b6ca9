import Kit

Page {
    VBox { objectName: "slot" }
}
