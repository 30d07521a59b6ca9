import Kit

Stage {
    opaque: true

    Picture { anchors.fill: parent; name: "shell/loading"; crop: true }
    Logo { size: 132; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: parent.height * 0.1 } }
    VBox {
        width: 760
        spacing: Theme.m
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.xl * 1.5 }

        Heading { objectName: "tip"; centered: true; wrapMode: Text.Wrap }
        ProgressBar { objectName: "progress"; implicitHeight: 22 }
        Caption { text: "LOADING"; bold: true; centered: true; font.letterSpacing: 6 }
    }
}
