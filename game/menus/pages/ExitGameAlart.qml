import Kit
import "../framework"

QuestionPage {
    glyph: "power_settings_new"
    title: "Leave the game?"
    text: "Your progress is saved."

    DangerButton { objectName: "yes"; text: "Quit" }
    PrimaryButton { objectName: "no"; text: "Keep riding" }
}
