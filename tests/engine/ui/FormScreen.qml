import Kit

Page {
    key: "title_key"
    overlays: Popup {
        objectName: "dialog"
        visible: false
        Title { objectName: "header"; text: "Sure?" }
        PrimaryButton { objectName: "yes"; text: "Yes" }
        Caption { objectName: "hint"; text: "Hint"; visible: false }
    }

    Field { objectName: "number"; accepts: "digits"; maximumLength: 10 }
    TextArea { objectName: "note"; maximumLength: 6; minimumLines: 1; submits: true }
    Toggle { objectName: "terms"; text: "Terms" }
    Slider { objectName: "level"; to: 3; stepSize: 1 }
    DropDown { objectName: "state"; key: "Choose" }
    RichLabel { objectName: "rich"; Layout.fillWidth: false }
    Label { objectName: "literal"; key: "literal_key" }
    PrimaryButton { objectName: "submit"; text: "Submit"; hotkey: Qt.Key_Space }
    Spinner { objectName: "spinner"; visible: false }
    Pager {
        objectName: "pager"
        wraps: true
        implicitHeight: 200
        CardButton { objectName: "first"; Label { text: "Page one" } }
        Card { objectName: "second"; Label { text: "Page two" } }
        Card { objectName: "third"; Label { text: "Page three" } }
    }
    ScrollView {
        objectName: "rows"
        Layout.preferredHeight: 300
    }
    Template {
        objectName: "line"
        MenuItem { Label { objectName: "value" } }
    }
}
