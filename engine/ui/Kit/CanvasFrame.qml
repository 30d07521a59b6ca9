import QtQuick
import Kit.Native

// Fits one top-level Stage into the window. Made by the engine; views never use it.
Item {
    id: frame

    property Stage stage
    property bool takesInput: true
    readonly property Item holder: holder
    readonly property bool blocking: stage !== null && stage.blocking
    readonly property bool opaque: stage !== null && stage.opaque
    // Nothing behind it shows at the moment.
    readonly property bool covers: opaque && stage.opacity === 1 && !posed
    // Its object is offset, turned or scaled.
    property bool posed: false
    readonly property real pixelScale: Theme.game ? Math.min(width / 1280, height / 720)
                                                  : Math.min(width / 1080, height / 1920)

    anchors.fill: parent
    z: stage ? stage.sortOrder : 0
    enabled: takesInput || blocking

    // What shows beside a portrait column in a wide window.
    Repeater {
        model: holder.x > 0 ? 2 : 0

        Rectangle {
            id: side

            required property int index

            x: index * (frame.width - width)
            width: holder.x + index
            height: frame.height
            clip: still.visible
            opacity: frame.stage ? frame.stage.opacity : 0
            // The still is opaque and fills the side, so a colour under it would be drawn for nothing; while the side
            // fades, the colour still shows through.
            color: still.visible && opacity === 1 ? "transparent"
                                                  : frame.stage && !frame.opaque ? frame.stage.scrim : Theme.background
            gradient: frame.opaque && !still.visible ? backdrop : null

            // The game as it was when the column opened, still, so that the window reads as one game.
            Image {
                id: still

                x: -side.x
                width: frame.width
                height: frame.height
                visible: frame.opaque && Host.still > 0
                source: visible ? "image://still/" + Host.still : ""
                fillMode: Image.PreserveAspectCrop
                cache: false
                smooth: true
            }
        }
    }
    Gradient {
        id: backdrop
        GradientStop { position: 0; color: "#16305f" }
        GradientStop { position: 1; color: "#03060f" }
    }
    InputShield {
        anchors.fill: parent
        visible: frame.blocking
    }
    Item {
        id: holder
        x: Math.round((frame.width - width * scale) / 2)
        width: Theme.game ? frame.width / scale : 1080
        height: frame.height / scale
        scale: Math.max(frame.pixelScale, 0.01)
        transformOrigin: Item.TopLeft
        clip: x > 0
    }
    InputShield {
        anchors.fill: parent
        visible: !frame.takesInput && frame.blocking
    }
}
