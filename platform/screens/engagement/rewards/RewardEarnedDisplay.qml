import Kit

Card {
    color: Theme.raised
    padding: Theme.s
    topPadding: Theme.m
    bottomPadding: Theme.m
    spacing: Theme.xs
    Layout.preferredWidth: 1

    Picture { objectName: "icon"; size: Theme.avatarSize * 1.15; Layout.alignment: Qt.AlignHCenter }
    // Four rows share a pop-up: a long amount gets smaller rather than cut.
    Display {
        objectName: "amount"
        centered: true
        color: Theme.gold
        size: Theme.displaySize * 0.7
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.bodySize
    }
    Caption { objectName: "name"; centered: true }
}
