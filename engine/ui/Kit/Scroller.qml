import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// What ScrollView and RecyclingList have in common: dragging, the wheel and the position mark.
Flickable {
    id: scroller

    property bool horizontal: false

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 60 * Theme.controlHeight
    flickDeceleration: 30 * Theme.controlHeight
    Layout.fillWidth: true
    Layout.fillHeight: !horizontal

    T.ScrollIndicator.vertical: T.ScrollIndicator {
        id: mark
        implicitWidth: 2 * Theme.stroke
        minimumSize: 0.05
        visible: !scroller.horizontal && size < 0.99
        contentItem: Rectangle {
            radius: width / 2
            color: Theme.muted
            opacity: mark.active || wheelRest.running ? 0.6 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
        }
    }
    Timer { id: wheelRest; interval: 600 }

    // Flickable's own wheel steps are far too short in a canvas that is scaled down.
    MouseArea {
        parent: scroller
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const turn = scroller.horizontal ? wheel.angleDelta.x : wheel.angleDelta.y
            wheel.accepted = turn !== 0 && scroller.interactive
            if (wheel.accepted) scroller.scrollBy(-turn / 120 * 1.5 * Theme.controlHeight)
        }
    }

    function scrollBy(distance: real) {
        cancelFlick()
        wheelRest.restart()
        if (horizontal) contentX = Math.max(0, Math.min(contentWidth - width, contentX + distance))
        else contentY = Math.max(-topMargin, Math.min(contentHeight + bottomMargin - height, contentY + distance))
    }
}
