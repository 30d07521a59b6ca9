import Kit

Slot {
    Card {
        objectName: "card"
        topPadding: Theme.s
        bottomPadding: Theme.s

        HBox {
            spacing: Theme.m

            Emblem {
                name: "phone_android"
                tint: Theme.muted
                size: Theme.avatarSize

                Avatar { objectName: "photo" }
            }
            Label { objectName: "name"; bold: true; Layout.fillWidth: true }
            Tag { objectName: "playing"; key: "contact_is_playing" }
            PrimaryButton { objectName: "invite"; key: "invite"; glyph: "send"; compact: true }
        }
    }
}
