import QtQuick
import QtQuick.Layouts
import Kit.Native

// One line of literal text, cut with an ellipsis where it does not fit.
Text {
    // A static text, looked up in the current language.
    property string key
    property int size: Theme.bodySize
    property bool bold: false
    property bool centered: false
    // A dark edge, for text straight over the 3D scene.
    property bool outlined: false
    readonly property string widgetKind: "label"

    text: key ? Host.translate(key, Host.language) : ""
    textFormat: Text.PlainText
    color: Theme.text
    elide: Text.ElideRight
    font { family: Theme.font; pixelSize: size; weight: bold ? Theme.bold : Theme.regular; italic: bold && Theme.game }
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
    Layout.fillWidth: parent instanceof ColumnLayout
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
