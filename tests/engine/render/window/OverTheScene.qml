import QtQuick
import Kit

Stage {
    Rectangle {
        width: parent.width / 8
        height: parent.height
        color: "#ff00ff"
    }
}
