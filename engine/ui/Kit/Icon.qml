// A glyph of the Material icon font, by `name`.
Picture {
    glyph: true
    color: Theme.text
}
