/*
 * Switches scenes in one of three ways and reports to a single listener. `SwitchScene` stores the
 * listener, starts the load and hands over its operation; the completion then comes through the
 * engine's loaded event.
 */
#include "game/shell/SceneLoadManager.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace wb::game {

SceneLoadManager& SceneLoadManager::SharedInstance() {
    static Handle<SceneLoadManager> mInstance;
    return FindOrCreate(mInstance, "SceneLoadManager");
}

void SceneLoadManager::OnCreated() {
    Owner().KeepAcrossScenes();
}

void SceneLoadManager::OnEnabled() {
    Scenes::OnLoaded().Add(this, &SceneLoadManager::OnSceneLoaded);
}

void SceneLoadManager::OnDisabled() {
    Scenes::OnLoaded().RemoveAll(this);
}

void SceneLoadManager::SwitchScene(const std::string& inSceneName, SceneLoadType inSceneLoadType,
                                   LoadSceneMode inLoadingSceneMode, Handle<ISceneLoadListener> inListener) {
    // Stored before the load, so that a completion raised during it already reaches the new
    // listener.
    mSceneLoadListener = inListener;
    mAsyncOperation = nullptr;
    const bool isAdditive = inLoadingSceneMode == LoadSceneMode::Additive;
    if (isAdditive) {
        Template("Scenes/" + inSceneName).Instantiate();
    } else if (inSceneLoadType == SceneLoadType::eSyncLoading) {
        Scenes::Load(inSceneName);
    } else {
        mAsyncOperation = Scenes::LoadGradually(inSceneName);
    }
    if (inListener) inListener->OnSceneLoading(mAsyncOperation);
    // Copying a template is no scene load, so the completion is reported by hand, after
    // `OnSceneLoading`.
    if (isAdditive) OnSceneLoaded(inSceneName);
}

void SceneLoadManager::OnSceneLoaded(const std::string& scene) {
    // The listener is kept afterwards, so later loads that raise the event reach it too.
    if (mSceneLoadListener) mSceneLoadListener->OnSceneLoadCompleted(scene);
}

}  // namespace wb::game
