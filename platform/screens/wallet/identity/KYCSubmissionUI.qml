import Kit

Page {
    key: "verification"
    footer: PrimaryButton { objectName: "submit"; key: "submit" }
    overlays: LoadingPanel { objectName: "loading"; degreesPerSecond: 360 }

    ScrollView {
        objectName: "form"

        // The form keeps the colours of a paper form, so it is drawn on a light card.
        Card {
            id: form

            readonly property color cDarkBlue: "#103655"  // arrows and the photo icon
            readonly property color cRedError: "#FF3200"  // every mark of a fault
            readonly property color cTextNormal: "#103F6D"  // what was typed or chosen
            readonly property color cTextHint: "#88AACC"  // hints, and the edges of empty controls
            readonly property color cPhotoSelected: "#CAE0FC"  // the photo's frame once one is chosen
            readonly property color blank: "#ffffff"

            color: Theme.paper
            spacing: Theme.m

            DropDown {
                id: kindBox

                objectName: "kind"
                key: "id_type_hint"
                textColor: invalid ? form.cRedError : form.cTextNormal
                hintColor: invalid ? form.cRedError : form.cTextHint
                arrowColor: invalid ? form.cRedError : form.cDarkBlue
                background: FieldFrame {
                    color: form.blank
                    border.color: kindBox.invalid ? form.cRedError
                                : kindBox.open || kindBox.hovered ? form.cDarkBlue : form.cTextHint
                }
            }
            Field {
                id: numberBox

                objectName: "number"
                key: "kyc_num_hint"
                glyph: "credit_card"
                color: invalid ? form.cRedError : form.cTextNormal
                hintColor: invalid ? form.cRedError : form.cTextHint
                font.bold: invalid
                background: FieldFrame {
                    color: form.blank
                    border.color: numberBox.invalid ? form.cRedError
                                : numberBox.focused ? form.cDarkBlue : form.cTextHint
                }
            }
            Field {
                id: nameBox

                objectName: "name"
                key: "kyc_name_hint"
                glyph: "person"
                color: form.cTextNormal
                hintColor: invalid ? form.cRedError : form.cTextHint
                background: FieldFrame {
                    color: form.blank
                    border.color: nameBox.invalid ? form.cRedError
                                : nameBox.focused ? form.cDarkBlue : form.cTextHint
                }
            }
            DropDown {
                id: stateBox

                objectName: "state"
                key: "enter_state_hint"
                textColor: invalid ? form.cRedError : form.cTextNormal
                hintColor: invalid ? form.cRedError : form.cTextHint
                arrowColor: invalid ? form.cRedError : form.cDarkBlue
                background: FieldFrame {
                    color: form.blank
                    border.color: stateBox.invalid ? form.cRedError
                                : stateBox.open || stateBox.hovered ? form.cDarkBlue : form.cTextHint
                }
            }
            CardButton {
                id: upload

                property bool invalid: false

                objectName: "upload"
                implicitHeight: 520
                opacity: enabled ? 1 : 0.5
                background: FieldFrame {
                    radius: Theme.radius
                    color: upload.selected ? form.cPhotoSelected : form.blank
                    border.color: upload.invalid ? form.cRedError
                                : upload.hovered ? form.cDarkBlue : form.cTextHint
                }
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
                        tint: upload.invalid ? form.cRedError : form.cDarkBlue
                    }
                    Picture { objectName: "preview"; anchors.fill: parent; radius: Theme.s }
                }
                Body {
                    objectName: "photoHint"
                    centered: true
                    bold: !upload.selected
                    color: upload.invalid ? form.cRedError : upload.selected ? form.cTextNormal : form.cTextHint
                }
            }
            Toggle {
                id: age

                property bool invalid: false

                objectName: "age"
                key: "kyc_age_hint"
                verticalPadding: Theme.s
                implicitHeight: implicitContentHeight + 2 * Theme.m
                contentItem: Label {
                    text: age.text
                    wrapMode: Text.Wrap
                    color: form.cTextNormal
                    opacity: age.invalid ? 1 : 0.65
                }
                background: Rectangle { radius: Theme.s; color: Theme.faded(form.cRedError, 0.14); visible: age.invalid }
            }
        }
    }
}
