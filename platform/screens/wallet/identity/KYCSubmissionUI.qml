import Kit

Page {
    key: "verification"
    footer: PrimaryButton { objectName: "submit"; key: "submit" }
    overlays: LoadingPanel { objectName: "loading" }

    ScrollView {
        objectName: "form"

        Card {
            spacing: Theme.m

            DropDown { objectName: "kind"; key: "id_type_hint" }
            Field {
                objectName: "number"
                key: "kyc_num_hint"
                glyph: "credit_card"
                color: invalid ? Theme.danger : Theme.text
            }
            Field { objectName: "name"; key: "kyc_name_hint"; glyph: "person"; maximumLength: 100 }
            DropDown { objectName: "state"; key: "enter_state_hint" }
        }
        CardButton {
            id: upload

            property bool invalid: false

            objectName: "upload"
            implicitHeight: 520
            opacity: enabled ? 1 : 0.5
            background: FieldFrame { radius: Theme.radius; focused: upload.selected; invalid: upload.invalid }
            overlays: IconButton {
                objectName: "removePhoto"
                name: "close"
                filled: true
                size: Theme.compactHeight
                anchors { top: parent.top; right: parent.right; margins: Theme.s }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Emblem {
                    objectName: "camera"
                    anchors.centerIn: parent
                    name: "add_a_photo"
                    tint: upload.invalid ? Theme.danger : Theme.accent
                }
                Picture { objectName: "preview"; anchors.fill: parent; radius: Theme.s }
            }
            Body {
                objectName: "photoHint"
                centered: true
                color: upload.invalid ? Theme.danger : upload.selected ? Theme.text : Theme.muted
            }
        }
        Toggle {
            id: age

            property bool invalid: false

            objectName: "age"
            key: "kyc_age_hint"
            verticalPadding: Theme.s
            implicitHeight: implicitContentHeight + 2 * Theme.m
            background: Rectangle { radius: Theme.s; color: Theme.faded(Theme.danger, 0.25); visible: age.invalid }
        }
    }
}
