#pragma once

#include <memory>
#include <string>

#include "engine/core/Scenes.h"
#include "engine/ui/View.h"

namespace wb::game {

/// The loading screen, which builds the requested scene behind a progress bar and a tip.
class SceneLoader : public ui::Controller {
public:
    static constexpr const char* kLoadingScene = "LoadingScene";
    static constexpr const char* kMenuScene = "UI";
    static constexpr const char* kRaceScene = "ChunkTestBed";

    /// Goes to that scene through the loading screen.
    static void LoadScene(std::string sceneName);

    /// The last scene asked for; empty until the first loading screen has started.
    static const std::string& LoadSceneName();

    /// The bar moves in tenths of the load's progress, a half going to the even tenth.
    static float BarFill(float progress);

private:
    void Bind(ui::View& view) override;
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    Routine LoadRequestedScene();

    Handle<ui::Label> m_LoadingText;
    Handle<ui::Bar> m_LoadingBar;
    std::shared_ptr<SceneLoad> m_loadsceneAsync;
    bool m_isLoading = false;
};

}  // namespace wb::game
