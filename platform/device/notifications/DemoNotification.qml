import Kit

Page {
    hasHeader: false

    Title { text: "Local notifications" }
    Body { objectName: "launch"; color: Theme.muted }
    Button { objectName: "default"; text: "Default style" }
    Button { objectName: "image"; text: "Custom image style" }
    Button { objectName: "banner"; text: "Banner style" }
    QuietButton { objectName: "cancel"; text: "Cancel the shown one" }
    QuietButton { objectName: "cancelAll"; text: "Cancel all" }
}
