import Kit

Page {
    key: "invite_contacts_header"
    footer: PrimaryButton { objectName: "give"; key: "give_perm_label" }

    Emblem { name: "contacts"; size: 300; Layout.topMargin: 2 * Theme.xl }
    // Its height is set for each display: the tap-to-allow text needs more room than the plain description.
    VBox {
        objectName: "description"
        Layout.fillWidth: true

        Body { key: "contacts_perm_desc"; centered: true; size: Theme.headingSize; Layout.margins: Theme.m }
        Card {
            objectName: "tapToAllow"

            Body { key: "perm_allow_tap_desc"; centered: true; color: Theme.muted }
        }
        Item { Layout.fillHeight: true }
    }
    Card {
        objectName: "inSettings"
        spacing: 0

        Body { key: "give_perm_desc"; bold: true }
        RichLabel { objectName: "steps"; color: Theme.muted }
    }
}
