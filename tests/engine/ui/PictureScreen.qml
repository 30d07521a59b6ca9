import Kit

Page {
    Avatar { objectName: "avatar"; size: 400 }
    Slot { objectName: "slot"; visible: false }
}
