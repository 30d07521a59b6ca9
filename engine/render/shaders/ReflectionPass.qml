import QtQuick
import QtQuick3D

// What the water mirrors. It has to be visible to be drawn, so it stands outside the window.
BasePass {
    x: -2 * width
    renderMode: View3D.Offscreen
}
