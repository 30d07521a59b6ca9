import Kit
import "../../menus/framework"

QuestionPage {
    hasBack: true
    glyph: "person_add"
    title: "Bring your friends"
    text: "A race is better with somebody to beat."

    PrimaryButton { objectName: "yes"; text: "Invite friends" }
}
