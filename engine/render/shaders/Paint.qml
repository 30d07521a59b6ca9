import QtQuick
import QtQuick3D

// The base of every material. Lighting and haze are our shaders' own, and cheap enough for a software rasteriser.
// Each property is a uniform.
CustomMaterial {
    // What is blended gives premultiplied colours.
    property bool blended: false

    property vector3d toSun: pass.toSun
    property vector3d sunColor: pass.sunColor
    property vector3d zenith: pass.zenith
    property vector3d horizon: pass.horizon
    property vector2d haze: pass.haze

    shadingMode: CustomMaterial.Unshaded
    cullMode: Material.NoCulling
    sourceBlend: blended ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
}
