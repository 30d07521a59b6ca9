import Kit

// A figure of the HUD on a plate, with a `picture` or `glyph` before it and a `unit` behind. Its leading zeros are
// dimmed. Bound as a label.
Item {
    id: readout

    property string text
    property string picture
    property string glyph
    property string unit
    property int size: Theme.headingSize
    property color color: Theme.text
    readonly property int zeros: text.match(/^0*(?=\d+$)/)?.[0].length ?? 0
    readonly property string widgetKind: "label"

    implicitWidth: row.implicitWidth + 2 * Theme.m + Theme.xs
    implicitHeight: size + Theme.m + Theme.xs

    Plate { anchors.fill: parent }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.s

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: readout.picture || readout.glyph
            glyph: readout.glyph !== ""
            color: glyph ? Theme.accent : "white"
            size: readout.size * 1.1
        }
        Row {
            // Every digit has a cell of its own, so that the figure does not jitter as it counts.
            Repeater {
                model: readout.text.length

                Label {
                    required property int index

                    width: readout.size * (text === ":" ? 0.36 : 0.68)
                    text: readout.text.charAt(index)
                    size: readout.size
                    bold: true
                    centered: true
                    elide: Text.ElideNone
                    // One character needs no shaping, which would cost the HUD each frame in which the figure moves.
                    font.preferShaping: false
                    color: index < readout.zeros ? Theme.faded(Theme.muted, 0.3) : readout.color
                }
            }
        }
        Label { anchors.verticalCenter: parent.verticalCenter; visible: text !== ""; text: readout.unit; bold: true; color: Theme.accent }
    }
}
