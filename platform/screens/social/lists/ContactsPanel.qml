import Kit

Pane {
    id: panel

    // False where the screen has an invite button of its own.
    property bool offersInvite: true

    padding: 0
    spacing: Theme.s

    Slot {
        RecyclingList { objectName: "list"; visible: false }
        EmptyState { objectName: "empty"; key: "no_phone_contacts"; glyph: "contacts"; visible: false }
        ScrollView {
            objectName: "permission"
            visible: false
            padding: Theme.m

            Emblem { name: "contacts"; size: 150 }
            Body { key: "contacts_perm_desc"; centered: true; color: Theme.text }
            // What to do next stands on a card, as on the screen that asks for the permission.
            Card {
                objectName: "denied"
                padding: Theme.s

                Body { key: "perm_allow_tap_desc"; centered: true; size: Theme.captionSize; color: Theme.muted }
            }
            Card {
                objectName: "blocked"
                padding: Theme.s
                spacing: 0

                Body { key: "give_perm_desc"; bold: true; size: Theme.captionSize }
                RichLabel { objectName: "steps"; size: Theme.captionSize; color: Theme.muted; lineHeight: 0.8 }
            }
            PrimaryButton { objectName: "allow"; key: "give_perm_label" }
        }
    }
    Card {
        visible: panel.offersInvite
        topPadding: Theme.s
        bottomPadding: Theme.s

        HBox {
            VBox {
                spacing: 0
                Layout.fillWidth: true

                Label { key: "social_inv_contact_desc1"; bold: true }
                Caption { key: "social_inv_contact_desc2" }
            }
            Button { objectName: "invite"; key: "social_inv_contact_label"; glyph: "person_add"; compact: true; textColor: Theme.primary }
        }
    }
}
