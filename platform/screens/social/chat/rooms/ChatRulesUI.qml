import Kit

Page {
    ScrollView {
        spacing: Theme.l

        Emblem { name: "gavel"; Layout.topMargin: Theme.m }
        Card {
            padding: Theme.l
            bottomPadding: 0

            RichLabel { objectName: "rules" }
        }
    }
}
