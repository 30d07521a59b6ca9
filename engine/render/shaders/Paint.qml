import QtQuick
import QtQuick3D

// The base of every material. Lighting and haze are our shaders' own, and cheap enough for a software rasteriser.
// Each property is a uniform.
CustomMaterial {
    // What is blended gives premultiplied colours.
    property bool blended: false

    property vector3d toSun
    property vector3d sunColor
    property vector3d zenith
    property vector3d horizon
    property vector2d haze

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.NoCulling
    sourceBlend: blended ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
}
