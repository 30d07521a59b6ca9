import Kit
import "../lists"

Page {
    key: "my_friends_header"
    footer: ButtonRow {
        Button { objectName: "inviteContacts"; key: "social_inv_contact_label"; glyph: "person_add" }
        PrimaryButton { objectName: "discover"; key: "disc_friends"; glyph: "explore" }
    }
    overlays: PageLoading { objectName: "busy"; degreesPerSecond: 360 }

    Tabs {
        // The tab that is not shown is faded by its controller.
        Tab { objectName: "friendsTab"; key: "friends"; textColor: Theme.text }
        Tab { objectName: "contactsTab"; key: "contacts"; textColor: Theme.text }
    }
    Slot {
        FriendsPanel {
            objectName: "friendsPage"

            VBox {
                Spacer {}
                Emblem { name: "people"; tint: Theme.violet }
                Heading { key: "no_frnds_desc1"; centered: true; Layout.topMargin: Theme.s }
                Body { key: "no_frnds_desc2"; centered: true; Layout.leftMargin: Theme.xl; Layout.rightMargin: Theme.xl }
                Spacer {}
            }
        }
        ContactsPanel { objectName: "contactsPage"; offersInvite: false }
    }
}
