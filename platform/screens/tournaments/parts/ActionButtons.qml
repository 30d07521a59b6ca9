import Kit

// The four buttons of a tournament, of which one shows.
VBox {
    id: actions

    // For a row: lower, and the fee without its caption.
    property bool small: false
    property color closedColor: Theme.raised
    property color closedTextColor: Theme.muted
    readonly property int buttonHeight: small ? 100 : Theme.controlHeight

    PrimaryButton { objectName: "free"; key: "btn_free"; implicitHeight: actions.buttonHeight }
    GoldButton { objectName: "play"; implicitHeight: actions.buttonHeight }
    PrimaryButton {
        objectName: "register"
        implicitHeight: actions.buttonHeight

        HBox {
            anchors.centerIn: parent

            Heading { key: "join_for"; color: Theme.ink; visible: !actions.small }
            Amount { objectName: "fee"; color: Theme.ink }
        }
    }
    Button {
        objectName: "closed"
        implicitHeight: actions.buttonHeight
        color: actions.closedColor
        textColor: actions.closedTextColor
    }
}
