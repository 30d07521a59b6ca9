import Kit
import "../framework"

MenuPage {
    HBox {
        spacing: Theme.m
        Layout.fillHeight: true

        ScrollView {
            objectName: "list"
            Layout.preferredHeight: 360

            GridBox { objectName: "grid"; columns: 3; spacing: 12 }
        }
        ScrollSteps { earlierKey: Qt.Key_Up; laterKey: Qt.Key_Down }
    }
}
