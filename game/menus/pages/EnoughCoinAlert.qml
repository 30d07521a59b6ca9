import Kit
import "../framework"

QuestionPage {
    glyph: "savings"
    title: "Not enough coins"
    text: "Collect more out on the water, or visit the store."

    Button { objectName: "no"; text: "Not now" }
    PrimaryButton { objectName: "yes"; text: "Get coins" }
}
