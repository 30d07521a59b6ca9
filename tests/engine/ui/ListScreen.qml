import Kit

Page {
    RecyclingList { objectName: "list" }
}
