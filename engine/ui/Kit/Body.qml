import QtQuick

// Running text that wraps.
Label {
    color: Theme.muted
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    lineHeight: 1.1
}
