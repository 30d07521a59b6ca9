#pragma once

#include "engine/render/Mesh.h"

namespace wb::render {
class Camera;
}

/// Geometry that the renderer makes for itself, relative to the eye. Its shaders need no lighting, so they read
/// `Vertex::normal` as texture coordinates.
namespace wb::render::detail {

/// A ball of radius 1; the coordinates are the turn around it (0 to 1) and the height on the cloud panorama.
Surface SkyDome();

/// A level disc of radius 1.
Surface WaterDisc();

/// Simulates every running effect and makes a quad of each particle within `viewDistance`, far effects first. `quads`
/// is emptied first: made anew every frame, it keeps its room.
void ParticleQuads(const Camera& camera, float density, float viewDistance, Surface& quads);

/// Moves every running wake on and makes its ribbon into `ribbons`, emptied first; the coordinates are across it (-1 to
/// 1) and its age (0 to 1).
void WakeRibbons(Vec3 eye, float waterLevel, Surface& ribbons);

}  // namespace wb::render::detail
