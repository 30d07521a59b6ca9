import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// From `from` to `to` (0 to 1 unless set), in steps of `stepSize` when it has one.
T.Slider {
    id: slider

    readonly property string widgetKind: "slider"

    implicitWidth: 6 * Theme.xl
    implicitHeight: Theme.compactHeight
    snapMode: T.Slider.SnapAlways
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.5
    Layout.fillWidth: true
    Accessible.name: objectName

    background: ProgressBar {
        y: (slider.height - height) / 2
        height: implicitHeight
        fill: slider.position
    }
    handle: Plate {
        x: slider.position * (slider.width - width)
        y: (slider.height - height) / 2
        width: Theme.game ? 22 : height
        height: Theme.iconSize * 1.1
        radius: Theme.game ? 4 : height / 2
        color: slider.pressed || slider.hovered ? Qt.lighter(Theme.primary, 1.6) : Theme.text
        border { width: slider.visualFocus ? 2 * Theme.stroke : 0; color: Theme.accent }
    }
}
