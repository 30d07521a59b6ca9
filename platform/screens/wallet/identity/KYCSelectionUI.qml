import Kit

Page {
    key: "kyc_sel_ver"
    footer: PrimaryButton { objectName: "proceed"; key: "proceed" }
    overlays: LoadingPanel { objectName: "loading"; degreesPerSecond: 360 }

    Emblem { name: "verified_user"; size: 260; Layout.topMargin: Theme.l }
    Body { key: "kyc_sel_desc"; centered: true; Layout.margins: Theme.l }
    KYCSelectionElement {
        objectName: "video"
        glyph: "videocam"
        headerKey: "video_kyc_header"
        descriptionKey: "video_kyc_desc"
    }
    KYCSelectionElement {
        objectName: "manual"
        glyph: "assignment_ind"
        headerKey: "manual_kyc_header"
        descriptionKey: "manual_kyc_desc"
    }
}
