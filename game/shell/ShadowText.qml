import Kit

// Heavy lettering on a hard shadow, which reads over any scene.
Label {
    id: face

    bold: true
    outlined: true
    elide: Text.ElideNone
    font.weight: Font.Black

    Label {
        z: -1
        x: face.size * 0.04
        y: face.size * 0.055
        width: face.width
        height: face.height
        text: face.text
        font: face.font
        horizontalAlignment: face.horizontalAlignment
        elide: Text.ElideNone
        color: Theme.ink
    }
}
