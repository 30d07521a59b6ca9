#pragma once

#include <string>

namespace wb::render {

constexpr int kLowestQuality = 0;
constexpr int kDefaultQuality = 2;
constexpr int kHighestQuality = 3;

/// 0: a coarse picture, a short view, few particles. 1: full resolution and small details. 2: the water reflects the
/// world. 3: smoothed edges, sharper reflections, the longest view.
int QualityLevel();

/// Clamped to the four levels. Resolution and edge smoothing rebuild the frame buffers, which costs a visible hitch:
/// without `applyExpensiveChanges` they follow only once the level has stood still for a moment.
void SetQualityLevel(int level, bool applyExpensiveChanges = false);

/// The device's model and memory are in engine/native/Device.h.
struct GraphicsFacts {
    int memoryMegabytes = 0;  ///< 0 where the driver does not say
    int shaderLevel = 0;      ///< the shading language's version times ten: 45 for 4.5; 0 when nothing is drawn
    std::string deviceVersion = "None";
};

GraphicsFacts GraphicsDevice();

}  // namespace wb::render
