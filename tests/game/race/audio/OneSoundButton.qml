import Kit

Stage {
    PrimaryButton { objectName: "button"; text: "Go"; anchors.centerIn: parent }
}
