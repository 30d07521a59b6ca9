import QtQuick

Label {
    size: Theme.titleSize
    bold: true
    wrapMode: Text.Wrap
    font.capitalization: Theme.game ? Font.AllUppercase : Font.MixedCase
}
