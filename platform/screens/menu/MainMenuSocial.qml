import Kit
import "../social/lists"

TabPane {
    component Entry: CardButton {
        id: entry

        property alias glyph: emblem.name
        property alias tint: emblem.tint
        property alias description: description.key

        color: Qt.tint(Theme.surface, Theme.faded(tint, 0.2))
        spacing: Theme.xs / 2
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        overlays: Badge { objectName: "unread"; visible: false; anchors { top: parent.top; right: parent.right; margins: Theme.m } }

        Emblem { id: emblem; size: 104; Layout.alignment: Qt.AlignLeft; Layout.bottomMargin: Theme.xs }
        Heading { text: entry.text }
        Body { id: description; size: 30 }
        Spacer {}
    }

    HBox {
        Entry { objectName: "chatRoom"; key: "chat_room_label"; description: "chat_room_desc"; glyph: "forum"; tint: Theme.accent }
        Entry { objectName: "friendZone"; key: "dosti_zone_label"; description: "dosti_zone_desc"; glyph: "group_add"; tint: Theme.violet }
        Entry { objectName: "referAndEarn"; key: "refer_earn_label"; description: "refer_earn_desc"; glyph: "redeem"; tint: Theme.gold; visible: false }
    }
    Tabs {
        // The captions of the tabs not chosen are faded by the controller.
        Tab { objectName: "contactsTab"; key: "contacts"; captionName: "contactsLabel"; textColor: Theme.text }
        Tab { objectName: "friendsTab"; key: "friends"; captionName: "friendsLabel"; textColor: Theme.text }
        SubTab { objectName: "chatsTab"; key: "chats"; badge: "newChats"; captionName: "chatsLabel"; textColor: Theme.text }
        SubTab { objectName: "requestsTab"; key: "requests"; badge: "newRequests"; captionName: "requestsLabel"; textColor: Theme.text }
    }
    Caption { objectName: "contactsDesc"; key: "contact_panel_desc"; color: Theme.muted; visible: false }
    Caption { objectName: "friendsDesc"; key: "friends_panel_desc"; color: Theme.muted; visible: false }
    Slot {
        Layout.bottomMargin: Theme.s

        ListSkeleton { objectName: "skeleton"; rowHeight: 160 }
        Slot {
            objectName: "pages"

            ContactsPanel { objectName: "contactsPage" }
            FriendsPanel {
                objectName: "friendsPage"

                EmptyState { key: "no_friends"; glyph: "people" }
            }
            EmptyState { objectName: "chatsPage"; key: "no_chats"; glyph: "forum" }
            Slot {
                objectName: "requestsPage"

                EmptyState { objectName: "noRequests"; key: "no_friend_requests"; glyph: "person_add" }
                ScrollView { objectName: "requests"; spacing: Theme.s }
            }
        }
    }
}
