import Kit
import "../../menus/framework"

QuestionPage {
    glyph: "person_add"
    title: "Nobody to challenge"
    text: "None of your friends rides yet. Invite them?"

    Button { objectName: "no"; text: "Not now" }
    PrimaryButton { objectName: "yes"; text: "Invite" }
}
