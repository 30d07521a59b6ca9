import Kit

Popup {
    arrives: false
    closable: true

    Picture { name: "cash"; size: 220; Layout.alignment: Qt.AlignCenter }
    Title { key: "cash_prompt_header"; centered: true; color: Theme.gold }
    Body { key: "cash_prompt_desc1"; centered: true }
    Body { key: "cash_prompt_desc2"; centered: true; color: Theme.muted }
    PrimaryButton { objectName: "deposit"; key: "cash_prompt_deposit" }
}
