import Kit
import "../framework"

MenuPage {
    component Section: Card {
        id: section

        property alias glyph: icon.name
        property alias title: heading.text

        color: Theme.faded(Theme.raised, 0.6)
        padding: 20
        spacing: Theme.m
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        HBox {
            Icon { id: icon; color: Theme.accent }
            Heading { id: heading; font.capitalization: Font.AllUppercase; Layout.fillWidth: true }
        }
    }

    component OnOff: HBox {
        property alias text: caption.text

        Label { id: caption; Layout.fillWidth: true }
        Button { objectName: "on"; implicitWidth: 130; implicitHeight: 48; size: 20; glyph: "check"; text: "On"; color: Theme.success; textColor: Theme.ink }
        Button { objectName: "off"; implicitWidth: 130; implicitHeight: 48; size: 20; glyph: "close"; text: "Off"; color: Theme.sunken; textColor: Theme.muted; borderColor: Theme.line }
    }

    component Ends: HBox {
        property alias low: low.text
        property alias title: title.text
        property alias high: high.text

        Caption { id: low }
        Label { id: title; centered: true; Layout.fillWidth: true }
        Caption { id: high }
    }

    HBox {
        spacing: Theme.m
        Layout.fillHeight: true

        Section {
            glyph: "volume_up"
            title: "Sound"

            OnOff { objectName: "music"; text: "Music" }
            OnOff { objectName: "sfx"; text: "Effects" }
            Spacer {}
        }
        Section {
            glyph: "sports_esports"
            title: "Steering"

            Tabs {
                Tab { objectName: "tap"; glyph: "touch_app"; text: "Tap" }
                Tab { objectName: "tilt"; glyph: "screen_rotation"; text: "Tilt" }
            }
            Spacer {}
            Ends { low: "Low"; title: "Sensitivity"; high: "High" }
            Slider { objectName: "sensitivity" }
        }
        Section {
            glyph: "auto_awesome"
            title: "Graphics"

            Caption { text: "Higher settings add reflections, smooth edges and a longer view."; wrapMode: Text.Wrap }
            Spacer {}
            Ends { low: "Fast"; title: "Quality"; high: "Best" }
            Slider { objectName: "quality" }
        }
    }
    ButtonRow {
        spacing: Theme.m

        Button { objectName: "about"; glyph: "info"; text: "About" }
        Button { objectName: "credits"; glyph: "groups"; text: "Credits" }
        Button { objectName: "support"; glyph: "mail"; text: "Support" }
    }
}
