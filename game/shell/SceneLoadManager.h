#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scenes.h"

namespace wb::game {

enum class SceneLoadType { eAsyncLoading, eSyncLoading };

/// An additive scene joins the objects that are there, and does so at once.
enum class LoadSceneMode { Single, Additive };

class ISceneLoadListener {
public:
    virtual void OnSceneLoadCompleted(const std::string& scene) = 0;

    /// Null for a load that takes no time.
    virtual void OnSceneLoading(std::shared_ptr<SceneLoad> operation) = 0;

protected:
    ~ISceneLoadListener() = default;
};

/// Switches scenes without a loading screen and tells a listener. The game's own switches use `SceneLoader`.
class SceneLoadManager : public Component {
public:
    static SceneLoadManager& SharedInstance();

    void SwitchScene(const std::string& inSceneName, SceneLoadType inSceneLoadType, LoadSceneMode inLoadingSceneMode,
                     Handle<ISceneLoadListener> inListener);
    const std::string& GetCurrentLoadedScene() const { return Scenes::Current(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSceneLoaded(const std::string& scene);

    std::shared_ptr<SceneLoad> mAsyncOperation;
    Handle<ISceneLoadListener> mSceneLoadListener;
};

}  // namespace wb::game
