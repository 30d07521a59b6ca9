#pragma once

#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

/// Rolls its widget slowly upwards, from the start each time it is shown.
class RollingText final : public Component {
public:
    void ResetPage();

private:
    void OnEnabled() override { ResetPage(); }
    void OnFrame() override;
};

using AboutTextPageHandler = RollingText;
using CreditTextpagehandler = RollingText;

class AboutPage final : public UIPageBase {
    void OnStart() override { Init(MS_ABOUT_PAGE, "About"); }
    void RegisterButtons(ui::View& view) override;
    void OnBackButtonClick() override { GoTo(MS_OPTIONS); }
};

class Creditpage final : public UIPageBase {
    void OnStart() override { Init(MS_CREDIT_PAGE, "Credits"); }
    void RegisterButtons(ui::View& view) override { view.Attach<CreditTextpagehandler>("roll"); }
    void OnBackButtonClick() override { GoTo(MS_OPTIONS); }
};

/// A page with a title and no content.
class AIRacePage final : public UIPageBase {
public:
    void test();

private:
    std::string ViewName() const override { return "MenuPage"; }
    void OnStart() override { Init(MS_AIRACE_PAGE, "AI RACE CHALLENGE"); }
    void OnBackKey() override {}
};

/// Another such page, which no menu opens.
class PauseHandler final : public UIPageBase {
public:
    void OnEnter() override;

private:
    std::string ViewName() const override { return "MenuPage"; }
    void OnStart() override { Init(MS_PAUSE, "PAUSE"); }
    void OnBackKey() override {}
};

}  // namespace wb::game
