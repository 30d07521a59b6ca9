Label {
    size: Theme.headingSize
    bold: true
}
