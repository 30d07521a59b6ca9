import Kit
import "../../common"

// A player in a list. The children stand at its right end.
CardButton {
    default property alias trailing: trailing.data

    verticalPadding: Theme.s
    Accessible.name: name.text

    content: HBox {
        spacing: Theme.m

        PlayerAvatar {}
        VBox {
            spacing: 0
            Layout.fillWidth: true

            HBox {
                spacing: Theme.xs

                Label { id: name; objectName: "name"; bold: true; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth + 1 }
                Icon { objectName: "pro"; name: "stars"; size: 40; color: Theme.gold }
                Spacer {}
            }
            Caption { objectName: "detail"; visible: false }
        }
        HBox { id: trailing; spacing: Theme.xs; Layout.fillWidth: false }
    }
}
