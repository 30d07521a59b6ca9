import Kit

Popup {
    Title { objectName: "text" }
    PrimaryButton { objectName: "yes"; text: "Yes" }
}
