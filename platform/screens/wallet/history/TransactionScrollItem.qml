import Kit

CardButton {
    id: row

    property bool debit: false
    property bool winning: false
    property real inset: 0
    readonly property color tone: debit ? Theme.danger : winning ? Theme.gold : Theme.success

    implicitHeight: 184
    verticalPadding: Theme.s
    overlays: Spinner { objectName: "loading"; anchors.centerIn: parent; size: Theme.iconSize }

    HBox {
        objectName: "details"
        Layout.fillHeight: true
        Layout.leftMargin: row.inset

        Emblem {
            objectName: "mark"
            size: 100
            name: row.debit ? "call_made" : row.winning ? "emoji_events" : "call_received"
            tint: row.tone
        }
        VBox {
            spacing: Theme.xs

            Label { objectName: "event"; bold: true }
            RichLabel { objectName: "name"; size: Theme.captionSize; color: Theme.muted }
        }
        VBox {
            spacing: Theme.xs
            Layout.fillWidth: false

            HBox {
                spacing: Theme.xs
                Layout.fillWidth: false
                Layout.alignment: Qt.AlignRight

                Heading { objectName: "sign"; color: row.debit ? Theme.text : row.tone }
                Picture { objectName: "currency"; size: Theme.headingSize }
                Heading { objectName: "amount"; color: row.debit ? Theme.text : row.tone }
            }
            Caption { objectName: "date"; horizontalAlignment: Text.AlignRight }
        }
        Icon { objectName: "arrow"; name: "chevron_right"; color: Theme.muted; size: Theme.l }
    }
}
