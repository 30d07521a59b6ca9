import Kit

ChatPage {
    actions: IconButton { objectName: "rules"; name: "info_outline" }
    below: [
        ChatComposer { objectName: "adminComposer"; key: "chat_admin_hint"; tint: Theme.gold },
        ChatNotice {
            objectName: "ban"

            Label { objectName: "duration"; size: Theme.captionSize; bold: true; color: Theme.gold }
        }
    ]
}
