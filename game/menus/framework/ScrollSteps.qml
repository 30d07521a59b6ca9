import Kit

// The buttons of a ScrollStepper, to stand beside a list.
Item {
    objectName: "steps"
    implicitWidth: Theme.controlHeight
    Layout.fillHeight: true

    IconButton { objectName: "down"; name: "keyboard_arrow_up"; text: "Earlier"; filled: true; visible: false }
    IconButton { objectName: "up"; anchors.bottom: parent.bottom; name: "keyboard_arrow_down"; text: "Later"; filled: true }
}
