import Kit
import "../parts"

Page {
    key: "verification"
    footer: [
        HBox {
            objectName: "support"
            centered: true
            spacing: 0

            Caption { key: "kyc_fail_contact_desc" }
            LinkButton { objectName: "contact"; key: "kyc_fail_contact_address" }
        },
        PrimaryButton { objectName: "resubmit"; key: "resubmit" },
        PrimaryButton { objectName: "ok"; key: "ok" }
    ]
    overlays: LoadingPanel { objectName: "loading"; degreesPerSecond: 360 }

    EmptyState { objectName: "unavailable"; glyph: "cloud_off"; key: "wallet_load_failed" }
    ScrollView {
        objectName: "result"

        OutcomePanel { objectName: "outcome" }
        Card {
            HBox {
                spacing: Theme.m

                Emblem { name: "assignment_ind"; size: Theme.avatarSize }
                Body { objectName: "identity"; color: Theme.text; lineHeight: 1.3; Layout.fillWidth: true }
            }
        }
    }
}
