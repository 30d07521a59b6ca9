import Kit
import "../match"

Page {
    key: "friendly_chlng"
    footer: [
        FeeButton { objectName: "start" },
        QuietButton { objectName: "cancel"; key: "bz_entry_cancel" }
    ]

    Card {
        padding: Theme.l
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.surface, Theme.faded(Theme.violet, 0.4)) }
            GradientStop { position: 1; color: Theme.surface }
        }

        Picture {
            objectName: "gameIcon"
            name: "trophy"
            size: 260
            crop: true
            radius: Theme.l
            Layout.alignment: Qt.AlignHCenter

            Spinner { objectName: "gameIconLoading"; visible: false; anchors.centerIn: parent; degreesPerSecond: 360 }
        }
        Title { objectName: "game"; centered: true }
        Body { key: "friendly_fee_desc"; centered: true }
    }
    Label { key: "friendly_fee_type"; bold: true; Layout.topMargin: Theme.s }
    ScrollView {
        objectName: "list"
        spacing: 0
        Layout.fillWidth: true
        Layout.fillHeight: true

        GridBox { objectName: "cashFees"; visible: false }
        GridBox { objectName: "fees" }
        GridBox { objectName: "freeFees"; visible: false }
        Spinner { objectName: "loading"; size: Theme.avatarSize; degreesPerSecond: 360; Layout.alignment: Qt.AlignHCenter; Layout.margins: Theme.xl }
        EmptyState { objectName: "empty"; glyph: "toll"; key: "bz_no_fees" }
    }
}
