import Kit

Page {
    key: "edit_profile"
    footer: PrimaryButton { objectName: "save"; key: "save_changes"; disabledOpacity: 0.25; disabledFillOpacity: 0.5 }
    overlays: [
        LoadingPanel { objectName: "loading" },
        Popup {
            objectName: "nameAlert"
            visible: false

            Emblem { name: "account_box"; tint: Theme.gold }
            Title { key: "name_change_header"; centered: true }
            Body { objectName: "description"; centered: true }
            ButtonRow {
                objectName: "buttons"

                QuietButton { objectName: "cancel"; key: "cancel" }
                PrimaryButton { objectName: "ok"; key: "name_change_ok" }
            }
            Spinner { objectName: "spinner"; visible: false; Layout.margins: Theme.s }
        }
    ]

    ScrollView {
        objectName: "form"

        Item {
            implicitHeight: picture.height
            Layout.fillWidth: true

            Avatar { id: picture; objectName: "picture"; size: Theme.avatarSize * 2.3; anchors.centerIn: parent }
            Spinner { objectName: "pictureSpinner"; visible: false; anchors.centerIn: parent }
            IconButton {
                objectName: "upload"
                name: "photo_camera"
                color: Theme.primary
                textColor: Theme.ink
                size: Theme.compactHeight
                anchors { right: picture.right; bottom: picture.bottom }
            }
        }
        Card {
            spacing: Theme.m

            FormEntry {
                key: "name"

                Field { objectName: "name"; maximumLength: 30 }
            }
            FormEntry {
                key: "gender"

                HBox {
                    Chip { objectName: "male"; key: "male"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                    Chip { objectName: "female"; key: "female"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                    Chip { objectName: "other"; key: "other"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                }
            }
            FormEntry {
                key: "dob"

                PickerField { objectName: "birthDate"; glyph: "event" }
            }
            FormEntry {
                key: "about"

                TextArea {
                    objectName: "about"
                    key: "edit_prof_about_hint"
                    minimumLines: 2
                    maximumLength: 160

                    IconButton {
                        objectName: "editAbout"
                        name: "edit"
                        textColor: Theme.muted
                        size: Theme.iconSize
                        anchors { right: parent.right; bottom: parent.top }
                    }
                }
            }
        }
        Card {
            spacing: Theme.m

            HBox {
                FormEntry {
                    key: "country"

                    PickerField { objectName: "country" }
                }
                FormEntry {
                    key: "state"

                    PickerField { objectName: "state" }
                }
            }
            HBox {
                FormEntry {
                    key: "city"

                    Field { objectName: "city"; maximumLength: 40 }
                }
                FormEntry {
                    key: "zipcode"

                    Field { objectName: "zipCode"; accepts: "digits"; color: invalid && !focused ? Theme.danger : Theme.text }
                }
            }
            FormEntry {
                key: "address"

                TextArea { objectName: "address"; maximumLength: 200 }
            }
        }
    }
}
