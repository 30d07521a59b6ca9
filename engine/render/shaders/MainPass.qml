import QtQuick
import QtQuick3D

// What the player sees: a pass with water, wakes and particles.
BasePass {
    id: pass

    required property Item reflection

    readonly property alias water: water
    readonly property alias wakes: wakes
    readonly property alias particles: particles
    readonly property Texture waves: Texture {
        generateMipmaps: true
        mipFilter: Texture.Nearest
    }
    readonly property Texture sprites: Texture {}

    // Kept as a picture, the view is not drawn again when only what lies over it changes.
    property bool kept: false

    // Drawing straight into the window is a good deal faster, where it can be done.
    renderMode: resolution === 1 && !smoothEdges && !kept ? View3D.Underlay : View3D.Offscreen
    // Kept as a picture of the window's own size, each of its pixels is one of the window's: no need to blend four.
    smooth: resolution !== 1
    transformOrigin: Item.TopLeft
    scale: 1 / resolution

    Model {
        id: water

        depthBias: 2000
        materials: Paint {
            property real waterHeight
            property vector3d shallow
            property vector3d deep
            property real choppiness
            // Two layers of the wave texture, each as its offset and its scale.
            property vector3d swell
            property vector3d ripples
            property bool reflects
            // The camera's projection as it was when the reflection was drawn.
            property matrix4x4 toReflection
            property TextureInput waves: TextureInput {
                texture: pass.waves
            }
            property TextureInput reflection: TextureInput {
                texture: Texture {
                    sourceItem: pass.reflection
                    tilingModeHorizontal: Texture.ClampToEdge
                    tilingModeVertical: Texture.ClampToEdge
                }
            }

            vertexShader: "Water.vert"
            fragmentShader: "Water.frag"
        }
    }
    Model {
        id: wakes

        depthBias: 1000
        materials: Paint {
            property vector3d foam  // a third layer of the waves
            property TextureInput waves: TextureInput {
                texture: pass.waves
            }

            blended: true
            vertexShader: "Wake.vert"
            fragmentShader: "Wake.frag"
        }
    }
    Model {
        id: particles

        depthBias: -1
        materials: Paint {
            property real waterHeight
            property TextureInput sprites: TextureInput {
                texture: pass.sprites
            }

            blended: true
            vertexShader: "Particle.vert"
            fragmentShader: "Particle.frag"
        }
    }
}
