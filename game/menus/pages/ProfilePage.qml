import Kit
import "../framework"

MenuPage {
    StatisticLines {}
}
