import Kit

// A tournament's prize pool under its caption.
VBox {
    id: pool

    property bool cash: false
    // It shows the name of a prize in place of a sum.
    property bool named: false
    property color color: Theme.gold
    property color cashColor: color
    property color captionColor: Theme.muted
    property int size: 59
    property int namedSize: 40
    property int iconSize: size

    spacing: 0

    Caption { key: "prize_pool"; color: pool.captionColor }
    Caption { objectName: "special"; bold: true; color: pool.color }
    HBox {
        spacing: Theme.xs / 2

        Picture { objectName: "icon"; size: pool.iconSize; color: pool.cash ? pool.cashColor : "white" }
        Label {
            objectName: "amount"
            size: pool.named ? pool.namedSize : pool.size
            bold: true
            color: pool.color
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 26
            Layout.fillWidth: true
        }
    }
}
