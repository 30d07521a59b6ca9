#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace wb {

/// A scene that is being built over several frames, out of sight.
struct SceneLoad {
    static constexpr float kBuilt = 0.9f;

    /// 0 to `kBuilt` while it is built, 1 once it has replaced the current scene.
    float progress = 0;
    bool isDone = false;

    /// While this is false, the built scene waits.
    bool mayActivate = true;
};

/// A scene is the template "Scenes/<name>", whose children become the top-level objects. Loading one destroys every
/// object that is not kept across scenes. A scene that cannot be built is logged and the current one stays.
struct Scenes {
    /// Switches at the end of this frame. A later request replaces an earlier one.
    static void Load(std::string name);

    /// Builds one top-level object a frame, then switches at the end of a frame.
    static std::shared_ptr<SceneLoad> LoadGradually(std::string name);

    /// Empty before the first load. Already the new name in the new scene's hooks.
    static const std::string& Current();

    /// Raised with the name, after the new objects were created and enabled and before they start.
    static Event<const std::string&>& OnLoaded();
};

}  // namespace wb
