import Kit

Page {
    key: "title_key"
    PrimaryButton { objectName: "go"; text: "Go" }
}
