import Kit

Stage {
    opaque: true
}
