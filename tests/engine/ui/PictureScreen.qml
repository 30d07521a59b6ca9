import Kit

Page {
    Avatar { objectName: "avatar"; size: 400 }
}
