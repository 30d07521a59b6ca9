import Kit

PhoneDialog {
    overlays: Template {
        objectName: "choice"

        Button { color: Theme.line }
    }

    Emblem { objectName: "glyph"; tint: Theme.violet }
    Title { objectName: "title"; centered: true }
    Body { objectName: "text"; centered: true; color: Theme.muted }
    VBox { objectName: "choices" }
}
