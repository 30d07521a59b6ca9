#pragma once

#include <memory>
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

/// All that a frame of the view shows of the scene: the eye, every mesh at its pose and tint, the particles and the
/// wakes. The light, the sky and the water are the scene's own.
struct FrameContents;

/// What a frame drawn now would show; none without a camera.
std::shared_ptr<const FrameContents> CurrentContents();

/// Until it is called again with none, every frame shows these contents in place of the scene's: the same draws and
/// triangles held still, as a yardstick for what a moving scene costs. Frames are still drawn as time passes.
void HoldContents(std::shared_ptr<const FrameContents> contents);

}  // namespace wb::render::detail
