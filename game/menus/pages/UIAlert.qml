import Kit
import "../framework"

QuestionPage {
    glyph: "error_outline"

    Button { objectName: "cancel"; text: "Cancel" }
    PrimaryButton { objectName: "ok"; text: "OK"; hotkey: Qt.Key_Return }
}
