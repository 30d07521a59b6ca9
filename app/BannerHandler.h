#pragma once

#include "engine/ui/View.h"

namespace wb::app {

/// The first scene: shows the game's name while it brings the platform up, then hands over to the loading scene.
class BannerHandler : public ui::Controller {
private:
    std::optional<ui::Theme> ViewTheme() const override { return ui::Theme::Game; }
    void OnStart() override;
    void ShowLogo();
    void StartLoading();
};

}  // namespace wb::app
