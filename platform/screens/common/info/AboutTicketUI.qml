import Kit

Popup {
    Picture { name: "ticket"; size: 220; Layout.alignment: Qt.AlignCenter }
    Title { key: "abt_tkt_hd1"; centered: true; color: Theme.gold }
    Body { key: "abt_tkt_desc1"; centered: true; color: Theme.muted }
    Card {
        color: Theme.sunken

        Heading { key: "abt_tkt_hd2"; centered: true }
        Body { key: "abt_tkt_desc2"; centered: true; color: Theme.muted }
    }
    PrimaryButton { objectName: "ok"; key: "alright" }
}
