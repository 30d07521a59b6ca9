import Kit

Popup {
    component Rating: Pressable {
        id: rating

        property alias glyph: face.name
        property color tint

        implicitHeight: 230
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        background: Rectangle {
            radius: rating.radius
            color: rating.selected ? Theme.faded(rating.tint, 0.18) : rating.hovered ? Theme.raised : Theme.sunken
            border { width: Theme.stroke; color: rating.selected ? rating.tint : Theme.line }
        }

        VBox {
            anchors.centerIn: parent
            spacing: Theme.xs

            Icon { id: face; size: 110; color: rating.selected ? rating.tint : Theme.muted; Layout.alignment: Qt.AlignCenter }
            Label { text: rating.text; centered: true; bold: true }
        }
    }

    Picture {
        objectName: "picture"
        size: 200
        radius: Theme.radius
        Layout.alignment: Qt.AlignCenter

        Spinner { objectName: "loading"; anchors.centerIn: parent }
    }
    Title { key: "rate_game"; centered: true }
    Body { objectName: "description"; centered: true; color: Theme.muted }
    HBox {
        Rating { objectName: "bad"; key: "bad"; glyph: "sentiment_dissatisfied"; tint: Theme.danger }
        Rating { objectName: "good"; key: "good"; glyph: "sentiment_very_satisfied"; tint: Theme.success }
    }
    TextArea { objectName: "comment"; key: "feedback_hint"; maximumLines: 3 }
    ButtonRow {
        QuietButton { objectName: "notNow"; key: "not_now" }
        PrimaryButton { objectName: "submit"; key: "submit"; disabledOpacity: 0.25; disabledFillOpacity: 0.5 }
    }
}
