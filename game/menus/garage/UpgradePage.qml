import Kit
import "../framework"

GarageFrame {
    component Quality: Tile {
        property alias glyph: icon.name
        property alias title: title.text

        spacing: 6
        padding: Theme.s

        HBox {
            Icon { id: icon; color: Theme.accent }
            Heading { id: title; size: 22; font.capitalization: Font.AllUppercase; Layout.fillWidth: true }
        }
        LevelBar { objectName: "bar"; steps: 4 }
        HBox {
            objectName: "next"
            Layout.preferredHeight: 26

            Caption { objectName: "gain"; Layout.fillWidth: true }
            Amount { objectName: "cost"; size: 16; color: Theme.muted }
        }
        Caption { objectName: "maxed"; text: "MAX"; bold: true; color: Theme.success; Layout.preferredHeight: 26 }
    }

    Quality { objectName: "acceleration"; glyph: "fast_forward"; title: "Acceleration" }
    Quality { objectName: "topSpeed"; glyph: "speed"; title: "Top speed" }
    Quality { objectName: "handling"; glyph: "shield"; title: "Handling" }
    Quality { objectName: "nitro"; glyph: "local_fire_department"; title: "Nitro" }

    extras: [
        Spinner { objectName: "loading"; x: 330; y: 270; size: 80; color: Theme.text; degreesPerSecond: 200; clockwise: true },
        Card {
            x: 790
            y: 200
            width: 330
            padding: Theme.l
            spacing: Theme.s
            border.color: Theme.accent

            Caption { objectName: "number"; bold: true; color: Theme.accent }
            Title { objectName: "name"; size: 44; verticalAlignment: Text.AlignTop; Layout.preferredHeight: 108 }
            PrimaryButton { objectName: "buy"; text: "Buy"; visible: false }
            PrimaryButton { objectName: "equip"; text: "Equip" }
            HBox {
                objectName: "equipped"
                Layout.preferredHeight: Theme.controlHeight

                Icon { name: "check_circle"; color: Theme.success }
                Heading { text: "EQUIPPED"; color: Theme.success; Layout.fillWidth: true }
            }
        }
    ]
}
