#pragma once

#include <functional>
#include <string_view>

#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

/// A message with one button. Ask for `MS_UIALERT`, then fill it.
class UIAlert final : public UIPageBase {
public:
    /// `menustate` is the page that the button and the back key return to.
    void ShowAlert(std::string_view title, std::string_view discription, std::string_view okBtnText,
                   eMenuStates menustate);

    /// Opens the alert that says that the network cannot be reached.
    static void ShowConnectionAlert(eMenuStates returnPage);
    /// Probes the network and then runs `action`, or else shows that alert, which returns to `page`.
    static void WhenOnline(UIPageBase& page, std::function<void()> action);

private:
    void OnStart() override { Init(MS_UIALERT, ""); }
    void RegisterButtons(ui::View& view) override;
    void OnBackKey() override { GoTo(m_nextState); }

    eMenuStates m_nextState = MS_MAIN_MENU;
};

/// Offers the coin store when the coins do not cover a purchase.
class EnoughCoinAlert final : public UIPageBase {
    void OnStart() override { Init(MS_ENOUGHCOINALERT, ""); }
    void RegisterButtons(ui::View& view) override;
};

/// Asks before the game quits.
class ExitGameAlart final : public UIPageBase {
    void OnStart() override { Init(MS_EXITGAME, ""); }
    void RegisterButtons(ui::View& view) override;
    void OnClickNo();
};

}  // namespace wb::game
