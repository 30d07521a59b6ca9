import QtQuick
import QtQuick.Layouts
import Kit.Native

// A button with a caption and, before it, a `glyph` or a `picture`. Bound as a label, it is its caption.
Pressable {
    id: button

    property color color: Theme.raised
    property color textColor: Theme.text
    property color disabledTextColor: Theme.muted
    property color borderColor: Theme.game ? Qt.lighter(color, 1.35) : "transparent"
    property string glyph
    property string picture
    // Low, and only as wide as its caption: for rows and headers.
    property bool compact: false
    property int size: compact ? Theme.captionSize * 1.1 : Theme.game ? Theme.headingSize : Theme.bodySize * 1.08
    property real slant: Theme.slant
    // A caption with tags (see engine/ui/RichText.h), and the pictures behind its <sprite=N>.
    property bool rich: false
    property var sprites: ["cash", "coupon", "ticket", "token"]
    // Names the caption, for a controller that sets it apart from the button.
    property alias captionName: caption.objectName
    // How much of the caption shows while the button is disabled.
    property real disabledOpacity: 0.7
    // Set, a disabled button keeps its own colour at this opacity instead of turning grey.
    property real disabledFillOpacity: -1

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: compact ? Theme.compactHeight : Theme.controlHeight
    horizontalPadding: compact ? Theme.m : Theme.game ? Theme.l : Theme.m
    radius: compact && !Theme.game ? height / 2 : Theme.controlRadius
    Layout.fillWidth: !compact && (parent instanceof ColumnLayout || Layout.preferredWidth === 1)
    Layout.preferredWidth: parent instanceof ButtonRow ? 1 : -1

    background: Plate {
        radius: button.radius
        slant: button.slant
        color: !button.enabled ? (button.disabledFillOpacity >= 0 ? Theme.faded(button.color, button.disabledFillOpacity * button.color.a)
                                                                  : Theme.faded(Theme.raised, 0.6 * button.color.a))
             : button.down ? Qt.tint(button.color, "#26000000")
             : button.hovered ? Qt.tint(button.color, "#1fffffff") : button.color
        border { width: button.borderColor.a > 0 ? Theme.stroke : 0; color: button.enabled ? button.borderColor : Theme.line }
    }
    contentItem: Item {
        id: face

        readonly property color tone: button.enabled ? button.textColor : button.disabledTextColor
        readonly property real lead: icon.visible ? icon.width + (button.text ? button.size * 0.35 : 0) : 0

        implicitWidth: lead + Math.ceil(button.rich ? caption.implicitWidth : metrics.advanceWidth) + (button.text ? 2 : 0)
        opacity: button.enabled ? 1 : button.disabledOpacity

        TextMetrics { id: metrics; font: caption.font; text: caption.text }
        Picture {
            id: icon
            x: Math.max(0, (face.width - face.implicitWidth) / 2)
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: button.glyph || button.picture
            glyph: button.glyph !== ""
            color: glyph ? face.tone : "white"
            size: button.size * 1.25
        }
        Label {
            id: caption
            x: icon.x + face.lead
            width: face.width - x
            height: face.height
            text: button.rich ? Host.html(button.text, button.sprites, size, color, Theme.accent, Host.pixelScale) : button.text
            textFormat: button.rich ? Text.RichText : Text.PlainText
            font.capitalization: Theme.game ? Font.AllUppercase : Font.MixedCase
            size: button.size
            bold: true
            color: face.tone
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: button.size * 0.7
        }
    }
}
