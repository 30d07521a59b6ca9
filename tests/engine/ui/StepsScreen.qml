import Kit

Page {
    RichLabel { objectName: "steps"; Layout.fillWidth: false; Layout.preferredWidth: 400 }
}
