import Kit

Page {
    key: "my_chats"
    overlays: [
        VBox {
            objectName: "empty"
            anchors.centerIn: parent
            width: 0.7 * parent.width
            spacing: Theme.m

            Emblem { name: "forum" }
            Title { key: "no_chats_desc1"; centered: true }
            Body { key: "no_chats_desc2"; centered: true }
            PrimaryButton { objectName: "discover"; key: "disc_friends"; glyph: "person_add"; Layout.topMargin: Theme.s }
        },
        LoadingPanel { objectName: "loading"; anchors.topMargin: 168; degreesPerSecond: 360 }
    ]

    CardButton {
        objectName: "globalRoom"
        color: Theme.raised

        HBox {
            spacing: Theme.m

            Emblem { name: "public"; size: Theme.avatarSize }
            VBox {
                spacing: 4
                Layout.fillWidth: true

                Heading { key: "glbl_chat_label" }
                Caption { key: "glbl_chat_desc" }
            }
            Icon { name: "chevron_right"; color: Theme.muted }
        }
    }
    RecyclingList { objectName: "list" }
}
