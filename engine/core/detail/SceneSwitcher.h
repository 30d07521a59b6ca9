#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scenes.h"
#include "engine/core/detail/Assembler.h"

namespace wb {

/// Builds the requested scene beside the current one and then swaps them.
class SceneSwitcher {
public:
    std::shared_ptr<SceneLoad> Request(std::string name, bool gradually);

    /// Called at the end of every frame.
    void Advance();
    void Cancel() { mPending.reset(); }
    bool IsSwitching() const { return mPending != nullptr; }

    std::string current;
    Event<const std::string&> onLoaded;

private:
    struct Pending {
        std::string name;
        bool gradually = false;
        std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
        std::optional<Assembler> assembler;
        std::size_t built = 0;
    };

    /// True once there is nothing left to build.
    bool Build(Pending& pending);
    void Activate(Pending& pending);

    std::shared_ptr<Pending> mPending;
};

}  // namespace wb
