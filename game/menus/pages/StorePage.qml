import Kit
import "../framework"

MenuPage {
    component Pack: Tile {
        id: pack

        property string currency: "coin"
        // How many pieces its picture heaps up.
        property int pieces: 1
        property alias title: title.text
        property alias worth: worth.text
        property alias price: price.text

        implicitHeight: 220
        horizontalPadding: Theme.l

        HBox {
            spacing: Theme.m
            Layout.fillHeight: true

            Item {
                implicitWidth: 140
                implicitHeight: 110

                Repeater {
                    readonly property var places: [[38, 42], [4, 46], [72, 46], [20, 6], [56, 6]]

                    model: places.slice(0, pack.pieces).reverse()

                    Picture { required property var modelData; x: modelData[0]; y: modelData[1] - (pack.pieces < 4 ? 20 : 0); name: pack.currency; size: 64 }
                }
            }
            VBox {
                spacing: 0

                Caption { id: title; bold: true; color: Theme.accent }
                Title { id: worth; objectName: "worth" }
            }
            Item {
                implicitWidth: 120
                implicitHeight: 52

                Plate { anchors.fill: parent; color: Theme.success }
                Heading { id: price; objectName: "price"; anchors.centerIn: parent; color: Theme.ink }
            }
        }
    }

    HBox {
        spacing: Theme.m
        Layout.fillHeight: true

        ScrollView {
            objectName: "coinPanel"
            visible: false
            Layout.preferredHeight: 360

            GridBox {
                spacing: 10

                Pack { objectName: "coinpack1"; title: "HANDFUL" }
                Pack { objectName: "coinpack2"; title: "POUCH"; pieces: 2 }
                Pack { objectName: "coinpack3"; title: "BUCKET"; pieces: 3 }
                Pack { objectName: "coinpack4"; title: "CHEST"; pieces: 4 }
                Pack { objectName: "coinpack5"; title: "BOATLOAD"; pieces: 5 }
                Pack { objectName: "coinFbPack"; title: "FACEBOOK"; worth: "Bonus"; price: "LIKE" }
            }
        }
        ScrollView {
            objectName: "gemPanel"
            Layout.preferredHeight: 360

            GridBox {
                spacing: 10

                Pack { objectName: "gempack1"; currency: "gem"; title: "GLINT" }
                Pack { objectName: "gempack2"; currency: "gem"; title: "POUCH"; pieces: 2 }
                Pack { objectName: "gempack3"; currency: "gem"; title: "CASKET"; pieces: 3 }
                Pack { objectName: "gempack4"; currency: "gem"; title: "CHEST"; pieces: 4 }
                Pack { objectName: "gempack5"; currency: "gem"; title: "TREASURE"; pieces: 5 }
            }
        }
        ScrollSteps {}
    }

    overlays: [
        Button {
            objectName: "mobile"
            anchors { right: parent.right; rightMargin: 80; verticalCenter: parent.verticalCenter; verticalCenterOffset: 244 }
            size: Theme.bodySize
            glyph: "smartphone"
            text: "Pay by phone bill"
        },
        Card {
            objectName: "spinner"
            anchors.centerIn: parent
            padding: Theme.l
            color: Theme.background
            border.color: Theme.accent

            Spinner { objectName: "turning"; degreesPerSecond: 200; clockwise: true }
            Label { text: "Waiting for the store…"; centered: true }
        },
        Popup {
            objectName: "notice"
            visible: false

            Title { objectName: "title"; centered: true }
            Body { objectName: "text"; centered: true }
            PrimaryButton { objectName: "ok"; text: "OK"; hotkey: Qt.Key_Return }
        },
        Popup {
            objectName: "unsupported"
            visible: false

            Title { text: "Not available"; centered: true }
            Body { text: "Your mobile operator does not support paying by phone bill."; centered: true }
            PrimaryButton { objectName: "ok"; text: "OK"; hotkey: Qt.Key_Return }
        }
    ]
}
