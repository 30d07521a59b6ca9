import Kit

Popup {
    Emblem { name: "verified" }
    Title { objectName: "name"; centered: true; maximumLineCount: 2 }
    Body { key: "official_support_desc"; centered: true; color: Theme.muted }
    PrimaryButton { objectName: "ok"; key: "ok" }
}
