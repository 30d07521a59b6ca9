#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace wb::render::detail {

/// From now until the run ends, every frame shows the main camera's view in the window. Does nothing when there is
/// no window that can draw 3D.
void StartDisplay();

/// A camera is coming: the pictures that the view will need start to be painted on another thread meanwhile.
/// Otherwise the first frame with a camera paints them.
void PrepareDisplay();

/// The size of such a window.
std::optional<Vec2> DisplaySize();

struct FrameStatistics {
    int drawCalls = 0;
    std::size_t triangles = 0;
};

/// The meshes of the last frame, reflections included; zero when the view was covered or had no camera.
FrameStatistics LastFrame();

}  // namespace wb::render::detail
