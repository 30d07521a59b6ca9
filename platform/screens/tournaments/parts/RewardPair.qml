import Kit

// One prize or two, side by side or `stacked`.
GridLayout {
    id: pair

    property bool both: false
    property bool stacked: false
    property string separator: "+"
    property color color: Theme.gold
    property color noteColor: Theme.muted
    property int size: Theme.headingSize

    component Prize: Reward { Layout.alignment: Qt.AlignRight | Qt.AlignVCenter }

    columns: stacked ? 1 : 3
    columnSpacing: Theme.s
    rowSpacing: 4
    Layout.fillWidth: false
    Layout.fillHeight: false

    Prize { objectName: "first"; color: pair.color; noteColor: pair.noteColor; size: pair.size }
    Label { text: pair.separator; color: pair.noteColor; visible: pair.both && !pair.stacked }
    Prize { objectName: "second"; color: pair.color; noteColor: pair.noteColor; size: pair.size }
}
