import Kit

// A control under its caption (`key`). Two in a row share it equally.
VBox {
    property alias key: caption.key

    spacing: Theme.xs
    Layout.preferredWidth: 1
    Layout.fillWidth: true

    Caption { id: caption; leftPadding: Theme.xs }
}
