import Kit

Page {
    hasHeader: false
    padding: 0

    overlays: [
        Label {
            objectName: "flyer"
            visible: false
            anchors.centerIn: parent
            bold: true
            horizontalAlignment: Text.AlignHCenter
            padding: Theme.m
            leftPadding: Theme.l
            rightPadding: Theme.l

            Plate { anchors.fill: parent; z: -1; radius: height / 2; color: Theme.raised; border.color: Theme.line }
        },
        Popup {
            objectName: "agreement"
            visible: false

            Emblem { name: "verified_user" }
            Title { key: "registration_terms"; centered: true }
            Body { key: "reg_terms_desc1"; centered: true }
            Body { key: "reg_terms_desc2"; centered: true }
            ButtonRow {
                objectName: "buttons"

                QuietButton { objectName: "cancel"; key: "cancel" }
                PrimaryButton { objectName: "agree"; key: "i_agree" }
            }
            Spinner { objectName: "spinner"; visible: false; Layout.margins: Theme.s }
        },
        Popup {
            objectName: "multipleRegistration"
            visible: false

            Emblem { name: "phonelink_lock"; tint: Theme.gold }
            Title { key: "multiple_reg_header"; centered: true }
            Body { key: "multiple_reg_desc"; centered: true }
            ButtonRow {
                QuietButton { objectName: "contact"; key: "contact_us_multiple_reg" }
                PrimaryButton { objectName: "ok"; key: "multiple_reg_ok" }
            }
        }
    ]

    Item {
        clip: true
        Layout.fillWidth: true
        Layout.fillHeight: true

        Strip {
            objectName: "steps"
            width: parent.width
            height: parent.height

            Pane {
                objectName: "numberStep"
                padding: Theme.xl
                overlays: IconButton { objectName: "leave"; name: "close"; x: Theme.s; y: Theme.m }

                StepArt { picture: "trophy" }
                Title { key: "registration_title"; centered: true; size: Theme.titleSize * 1.3 }
                Body { key: "step_1_desc"; centered: true; Layout.bottomMargin: Theme.m }
                Field {
                    objectName: "number"
                    key: "mobile_no_hint"
                    prefix: "+91"
                    accepts: "digits"
                    maximumLength: 10
                    size: Theme.titleSize
                }
                HBox {
                    Toggle { objectName: "terms"; Accessible.name: termsText.text }
                    RichLabel {
                        id: termsText
                        objectName: "termsText"
                        key: "terms_of_service"
                        size: Theme.captionSize * 1.05
                        color: Theme.muted
                        Layout.fillWidth: true
                    }
                }
                PrimaryButton { objectName: "submit"; key: "btn_submit"; disabledOpacity: 0.25; disabledFillOpacity: 0.5; Layout.topMargin: Theme.s }
            }
            Pane {
                objectName: "codeStep"
                visible: false
                padding: Theme.xl

                StepArt { glyph: "sms"; tint: Theme.accent; size: 380 }
                Body { key: "otp_sent_to_num"; centered: true }
                HBox {
                    centered: true

                    Heading { objectName: "numberLine"; size: Theme.titleSize }
                    IconButton { objectName: "edit"; name: "edit"; filled: true; size: Theme.compactHeight }
                }
                Field {
                    objectName: "code"
                    key: "OTP_hint"
                    accepts: "digits"
                    maximumLength: 4
                    size: Theme.displaySize * 0.85
                    font.letterSpacing: Theme.m
                    horizontalAlignment: TextInput.AlignHCenter
                    implicitHeight: Theme.controlHeight * 1.2
                }
                PrimaryButton {
                    objectName: "verify"
                    key: "btn_submit"
                    disabledOpacity: 0.25
                    disabledFillOpacity: 0.5

                    Spinner {
                        objectName: "finalSpinner"
                        visible: false
                        size: Theme.iconSize
                        anchors { right: parent.right; margins: Theme.l; verticalCenter: parent.verticalCenter }
                    }
                }
                Item {
                    implicitHeight: Theme.controlHeight
                    Layout.fillWidth: true

                    RichLabel { objectName: "timer"; anchors.fill: parent; centered: true; color: Theme.muted }
                    LinkButton { objectName: "resend"; key: "resend_otp"; glyph: "refresh"; visible: false; anchors.centerIn: parent }
                    Spinner { objectName: "stepSpinner"; visible: false; anchors.centerIn: parent }
                }
            }
            Pane {
                objectName: "welcomeStep"
                visible: false
                padding: Theme.xl

                StepArt { glyph: "check"; tint: Theme.success }
                Title { key: "reg_success"; centered: true; size: Theme.titleSize * 1.3 }
                Body { key: "reg_success_desc"; centered: true; Layout.bottomMargin: Theme.m }
                Card {
                    objectName: "rewardPanel"
                    padding: Theme.l
                    spacing: Theme.m

                    Heading { key: "reg_rewards"; centered: true; color: Theme.gold }
                    HBox { objectName: "rewards" }
                }
                Slot { objectName: "raisedAnchor"; Layout.fillHeight: false }
                Spacer {}
                Slot {
                    objectName: "bottomAnchor"
                    Layout.fillHeight: false

                    PrimaryButton { objectName: "proceed"; key: "btn_start" }
                }
            }
        }
    }
    Template {
        objectName: "reward"

        VBox {
            Layout.preferredWidth: 1

            Picture { objectName: "icon"; size: Theme.avatarSize * 1.3; Layout.alignment: Qt.AlignHCenter }
            Display { objectName: "amount"; centered: true; size: Theme.displaySize * 0.8 }
        }
    }
}
