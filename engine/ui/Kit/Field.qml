import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kit.Native

// One line of input. `key` is its hint. See also `maximumLength` and `readOnly`.
T.TextField {
    id: field

    property string key
    // What can be typed: "any", "digits" or "decimal".
    property string accepts: "any"
    property string glyph
    // Fixed text before the input, such as a dialling code or a currency sign.
    property string prefix
    property bool invalid: false
    property color hintColor: Theme.faded(Theme.muted, 0.7)
    property int size: Theme.bodySize * 1.08
    readonly property bool focused: activeFocus
    readonly property string widgetKind: "field"

    implicitWidth: 6 * Theme.xl
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.m + (lead.width > 0 ? lead.width + Theme.s : 0)
    rightPadding: Theme.m
    placeholderText: key ? Host.translate(key, Host.language) : ""
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.ink
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    font { family: Theme.font; pixelSize: size; weight: Theme.regular }
    opacity: enabled ? 1 : 0.5
    validator: accepts === "any" ? null : numbers
    Layout.fillWidth: true
    Accessible.name: placeholderText || objectName

    background: FieldFrame { focused: field.focused; invalid: field.invalid }
    cursorDelegate: Caret { shown: field.cursorVisible }

    RegularExpressionValidator {
        id: numbers
        regularExpression: field.accepts === "digits" ? /[0-9]*/ : /[0-9]*\.?[0-9]*/
    }
    Row {
        id: lead
        x: Theme.m
        anchors.verticalCenter: parent.verticalCenter

        Icon { visible: field.glyph !== ""; name: field.glyph; color: Theme.muted }
        Label { text: field.prefix; size: field.size; bold: true }
    }
    Label {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: !field.text && !field.preeditText
        text: field.placeholderText
        size: Math.min(field.size, Theme.headingSize)
        color: field.hintColor
        horizontalAlignment: field.horizontalAlignment
    }
}
