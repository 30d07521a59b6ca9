import Kit

CardButton {
    Body { objectName: "text" }
}
