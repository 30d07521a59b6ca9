import Kit

// The buttons of a ScrollStepper, to stand beside a list. A page with one list may give them keys.
Item {
    property int earlierKey: 0
    property int laterKey: 0

    objectName: "steps"
    implicitWidth: Theme.controlHeight
    Layout.fillHeight: true

    IconButton { objectName: "down"; name: "keyboard_arrow_up"; text: "Earlier"; hotkey: earlierKey; filled: true; visible: false }
    IconButton { objectName: "up"; anchors.bottom: parent.bottom; name: "keyboard_arrow_down"; text: "Later"; hotkey: laterKey; filled: true }
}
