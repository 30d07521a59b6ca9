import Kit
import "../parts"

Page {
    key: "prize_brkup_header"
    actions: HBox { objectName: "wallet" }

    Picture { name: "trophy"; size: 200; Layout.alignment: Qt.AlignCenter }
    Body { key: "prize_brkup_desc"; centered: true; color: Theme.muted }
    WinnersShares { objectName: "shares" }
    Card {
        objectName: "standAChance"
        padding: Theme.l

        Body { objectName: "description"; centered: true }
    }
    ScrollView { objectName: "prizes"; spacing: Theme.s; Layout.fillWidth: true; Layout.fillHeight: true }
}
