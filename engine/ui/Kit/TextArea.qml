import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kit.Native

// Wrapping input that grows from `minimumLines` to `maximumLines` and then scrolls. `key` is its hint.
FieldFrame {
    id: area

    property string key
    property alias text: edit.text
    property alias readOnly: edit.readOnly
    property alias placeholderText: edit.placeholderText
    property int maximumLength: 32767
    property int minimumLines: 3
    property int maximumLines: 6
    // Enter submits, and Shift+Enter starts a new line.
    property bool submits: false
    readonly property Item editor: edit
    readonly property real lineHeight: Math.ceil(edit.font.pixelSize * 1.21)
    readonly property string widgetKind: "field"
    readonly property string colorProperty: "textColor"
    property alias textColor: edit.color
    signal accepted

    implicitWidth: 6 * Theme.xl
    implicitHeight: Math.max(minimumLines * lineHeight, Math.min(maximumLines * lineHeight, edit.contentHeight)) + 2 * Theme.m
    focused: edit.activeFocus
    opacity: enabled ? 1 : 0.5
    Layout.fillWidth: true

    Flickable {
        anchors { fill: parent; topMargin: Theme.s; bottomMargin: Theme.s }
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.TextArea.flickable: T.TextArea {
            id: edit
            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Theme.m
            topPadding: Theme.m - Theme.s
            bottomPadding: topPadding
            placeholderText: area.key ? Host.translate(area.key, Host.language) : ""
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.ink
            selectByMouse: true
            font { family: Theme.font; pixelSize: Theme.bodySize; weight: Theme.regular }
            cursorDelegate: Caret { shown: edit.cursorVisible }
            Accessible.name: placeholderText || area.objectName
            Keys.onPressed: event => {
                const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                event.accepted = enter && area.submits && !(event.modifiers & Qt.ShiftModifier)
                if (event.accepted) area.accepted()
            }
        }
    }
    Label {
        x: Theme.m
        y: Theme.m
        width: parent.width - 2 * x
        visible: !edit.text && !edit.preeditText
        text: edit.placeholderText
        color: Theme.faded(Theme.muted, 0.7)
    }
}
