import Kit

Popup {
    VBox { objectName: "entry" }
    VBox {
        objectName: "checking"
        spacing: Theme.m

        Title { key: "confirm_entry"; centered: true }
        Spinner { objectName: "spinner"; size: Theme.avatarSize; degreesPerSecond: 360; Layout.alignment: Qt.AlignCenter; Layout.margins: 2 * Theme.xl }
        QuietButton { objectName: "stop"; key: "cancel" }
    }
    VBox {
        objectName: "alert"
        spacing: Theme.m

        Emblem { name: "hourglass_top"; tint: Theme.gold }
        Title { objectName: "header"; centered: true }
        Body { objectName: "description"; centered: true }
        PrimaryButton { objectName: "ok"; key: "chlng_q_ok" }
    }
}
