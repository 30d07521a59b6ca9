import QtQuick

// One of the dots under a Pager; stretched and lit while `selected`.
Rectangle {
    property bool selected: false

    implicitHeight: Theme.xs * 1.8
    implicitWidth: implicitHeight * (selected ? 2.6 : 1)
    radius: height / 2
    color: selected ? Theme.primary : Theme.faded(Theme.muted, 0.5)
}
