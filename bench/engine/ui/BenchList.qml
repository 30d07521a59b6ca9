import Kit

Page {
    RecyclingList { objectName: "list" }
    Template {
        objectName: "row"

        CardButton {
            HBox {
                Avatar {}
                VBox {
                    Heading { objectName: "name" }
                    Caption { text: "Best score 8,914" }
                }
                Amount { text: "250" }
            }
        }
    }
}
