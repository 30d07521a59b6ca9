pragma Singleton
import QtQuick
import Kit.Native

// Colours, sizes and durations by role. Sizes are in the theme's reference units: 1280x720 for the game, 1080x1920
// for the platform.
QtObject {
    readonly property bool game: Host.game

    readonly property color background: game ? "#06284a" : "#0a1229"
    readonly property color surface: game ? "#e6082444" : "#141f42"
    readonly property color raised: game ? "#12467a" : "#1f2d5a"
    readonly property color sunken: game ? "#cc03142a" : "#070d20"
    readonly property color line: game ? "#2a6ea8" : "#2b3b6d"
    readonly property color scrim: "#b8020714"
    readonly property color text: game ? "#ffffff" : "#f3f6ff"
    readonly property color muted: game ? "#a9d2f0" : "#98a6cc"
    readonly property color primary: game ? "#ffc21a" : "#25cc80"
    readonly property color accent: game ? "#1fdcf5" : "#5aa7ff"
    readonly property color success: game ? "#6cf05a" : "#25cc80"
    readonly property color gold: "#ffc83d"
    readonly property color danger: game ? "#ff4d4d" : "#ff6369"
    readonly property color violet: "#9a7bff"
    // A light surface, for texts that bring a dark colour of their own, and the text colour on any bright surface.
    readonly property color paper: "#f5f7fc"
    readonly property color ink: "#0a1229"

    // The spacing scale.
    readonly property int xs: game ? 4 : 10
    readonly property int s: game ? 8 : 20
    readonly property int m: game ? 14 : 32
    readonly property int l: game ? 24 : 48
    readonly property int xl: game ? 36 : 72

    readonly property int radius: game ? 8 : 32
    readonly property int controlRadius: game ? 6 : 28
    readonly property int stroke: game ? 2 : 3
    readonly property int controlHeight: game ? 58 : 132
    readonly property int compactHeight: game ? 40 : 88
    readonly property int iconSize: game ? 30 : 60
    readonly property int avatarSize: game ? 60 : 120
    // How far the game's plates lean, as run over rise.
    readonly property real slant: game ? 0.18 : 0

    readonly property string font: "Inter"
    readonly property int captionSize: game ? 16 : 32
    readonly property int bodySize: game ? 20 : 38
    readonly property int headingSize: game ? 25 : 43
    readonly property int titleSize: game ? 38 : 52
    readonly property int displaySize: game ? 60 : 92
    readonly property int regular: (game ? 500 : 400) + 200 * Host.dilation
    readonly property int bold: (game ? 800 : 600) + 200 * Host.dilation

    readonly property int quick: 120
    readonly property int smooth: 220

    // `color` at the given opacity, for tinted surfaces.
    function faded(color: color, opacity: real): color {
        return Qt.rgba(color.r, color.g, color.b, opacity)
    }
}
