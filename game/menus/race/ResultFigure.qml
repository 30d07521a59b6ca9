import Kit

// One of a result's figures on a tile. Bound as a label.
Card {
    property alias text: value.text
    property alias caption: caption.text
    property alias picture: picture.name
    readonly property string widgetKind: "label"

    color: Theme.raised
    spacing: 0
    Layout.preferredWidth: 1

    HBox {
        centered: true

        Picture { id: picture; size: 26 }
        Caption { id: caption; bold: true; font.capitalization: Font.AllUppercase }
    }
    Heading { id: value; size: 32; centered: true; fontSizeMode: Text.HorizontalFit }
}
