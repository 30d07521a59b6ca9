import Kit

Popup {
    Picture { name: "coupon"; size: 280; Layout.alignment: Qt.AlignCenter }
    Title { key: "frst_cpn_header"; centered: true }
    Body { key: "frst_cpn_desc1"; centered: true; color: Theme.text }
    Body { key: "frst_cpn_desc2"; centered: true }
    ButtonRow {
        QuietButton { objectName: "later"; key: "close" }
        PrimaryButton { objectName: "go"; key: "frst_cpn_go" }
    }
}
