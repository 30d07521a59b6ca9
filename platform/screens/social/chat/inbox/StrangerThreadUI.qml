import Kit

Page {
    key: "stranger_chats"
    overlays: [
        EmptyState { objectName: "empty"; anchors.fill: parent; glyph: "people"; key: "no_stranger_chats" },
        LoadingPanel { objectName: "loading"; anchors.topMargin: 168; degreesPerSecond: 360 }
    ]

    RecyclingList { objectName: "list" }
}
