import Kit

// The top right corner of both HUDs.
HBox {
    spacing: Theme.m
    anchors { right: parent.right; top: parent.top; margins: Theme.l }

    Readout { objectName: "coins"; picture: "coin"; color: Theme.gold }
    Readout { objectName: "level"; glyph: "military_tech" }
    IconButton { objectName: "PauseButton"; name: "pause"; filled: true; size: 52; focusPolicy: Qt.NoFocus }
}
