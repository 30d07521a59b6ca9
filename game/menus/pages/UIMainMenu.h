#pragma once

#include "game/menus/framework/UIPageBase.h"
#include "game/shell/analytics/FlurryKeys.h"

namespace wb::game {

class Showroom;

/// The menu's home page: the selected jet ski, and a way to the other pages. The home dialog lies over it.
class UIMainMenu final : public UIPageBase {
public:
    void Configure(Fields& field) override;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnStart() override;
    void RegisterButtons(ui::View& view) override;
    void OnBackKey() override;
    void OnAfterFrame() override;

    void OnClickEndless();
    void OnClickCheckpoint();
    void OnClickchallengefriend();
    void OnClickUpgrade() {}
    void OnClickCoinStore();
    void OnClickGemsStore();
    void OnClickobjective();
    void OnClickMoreGames();
    void OnClickProfile();
    void OnClickPowerUps();
    void OnClickFacebook();
    void OnClickSetting();
    void OnClickLeaderBoard();

    static void Open(eMenuStates id, eFlurryEvents event, const char* eventText);

    Handle<Showroom> m_boats;
    bool m_isShowingInviteDialogue = false;
    bool m_wasCovered = false;  // at the end of the last frame
};

/// Slides the children of its widget in from the left, one after another, whenever it is shown.
class TweenMainMenuButtons final : public Component {
    void OnEnabled() override;
};

}  // namespace wb::game
