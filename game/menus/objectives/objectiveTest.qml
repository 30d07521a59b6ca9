import Kit
import "../framework"

MenuPage {
    Button { objectName: "objective1" }
    Button { objectName: "objective2" }
    Button { objectName: "objective3" }
}
