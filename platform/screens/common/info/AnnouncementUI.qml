import Kit

Page {
    key: "announce_header"
    footer: PrimaryButton { objectName: "ok"; key: "announce_btn_ok" }

    Template { objectName: "day"; Caption { centered: true; bold: true; topPadding: Theme.s } }
    Template {
        objectName: "announcement"

        // The message brings a black bullet, so the card is light.
        Card {
            color: Theme.paper
            spacing: Theme.xs

            HBox {
                Emblem { name: "campaign"; tint: Theme.violet; size: Theme.compactHeight }
                Title { objectName: "headline"; size: Theme.headingSize; color: Theme.ink; Layout.fillWidth: true }
            }
            RichLabel { objectName: "message"; color: Theme.raised }
            // The time as the server sent it, kept with the row but not shown: the day heading tells it.
            Caption { objectName: "timeStamp"; visible: false }
        }
    }
    ScrollView { objectName: "list" }
}
