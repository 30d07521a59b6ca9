#pragma once

#include <string>

#include "engine/ui/View.h"

namespace wb::app {

/// Says in the window why the program cannot run, and waits for the player to quit.
class StartFailure : public ui::Controller {
public:
    explicit StartFailure(std::string reason) : mReason(std::move(reason)) {}

    /// To standard error and the log, as the window does once it shows.
    static void Log(std::string_view reason);

private:
    std::optional<ui::Theme> ViewTheme() const override { return ui::Theme::Game; }
    void Bind(ui::View& view) override;
    void OnStart() override { Log(mReason); }
    void OnFrame() override;
    void Quit();

    std::string mReason;
};

}  // namespace wb::app
