import QtQuick
import QtQuick3D

// The sky and the meshes, as one viewpoint sees them. detail/Pass.cpp fills it; the eye is always at the origin.
// Solid models are drawn in the order of their depth bias, blended ones in the reverse order. The materials' values
// and the camera's projection are written into them by name, not bound to the view: several of them change every
// frame, and a binding would run the QML engine's script for each part at each change.
View3D {
    id: pass

    // The share of the window's pixels, each way.
    property real resolution: 1
    property bool smoothEdges: false

    readonly property alias sky: sky
    readonly property Texture clouds: Texture {
        tilingModeVertical: Texture.ClampToEdge
    }
    readonly property Component batch: Model {
        property bool blended

        materials: blended ? glassPaint : solidPaint
    }

    component MeshPaint: Paint {
        property vector3d skyLight
        property vector3d groundLight
        // Meshes are squashed flat below this height.
        property real floorHeight: -1e6

        // Our faces run clockwise.
        cullMode: Material.FrontFaceCulling
        vertexShader: "Mesh.vert"
        fragmentShader: "Mesh.frag"
    }

    width: parent ? Math.ceil(parent.width * resolution) : 1
    height: parent ? Math.ceil(parent.height * resolution) : 1
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        tonemapMode: SceneEnvironment.TonemapModeNone
        antialiasingMode: pass.smoothEdges ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: SceneEnvironment.High
    }

    CustomCamera {}
    MeshPaint {
        id: solidPaint
    }
    MeshPaint {
        id: glassPaint

        blended: true
    }
    Model {
        id: sky

        depthBias: 3000
        materials: Paint {
            property real cloudOpacity
            property real cloudTurn
            property TextureInput clouds: TextureInput {
                texture: pass.clouds
            }

            vertexShader: "Sky.vert"
            fragmentShader: "Sky.frag"
        }
    }
}
