#pragma once

#include "game/legacy/challenges/ChallengeHistory.h"
#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

class BragButtons;

/// Binds the pop-up with the tally against one friend.
class FacebookHistoryAlert final : public ui::Controller {
public:
    void Open(const std::string& friendName, const ChallengeHistory& history);
    bool IsOpen() const { return RootWidget().IsVisible(); }
    void BackToChallangePage() { RootWidget().Hide(); }

private:
    void Bind(ui::View& view) override;

    Handle<BragButtons> m_share;
};

/// Offers to invite friends.
class FacebookLoginAlert final : public UIPageBase {
    void OnStart() override { Init(MS_FACEBOOKLOGINALART, ""); }
    void RegisterButtons(ui::View& view) override;
};

/// The same for a player who has nobody to challenge. Either answer leads to the main menu.
class sendchallengefrdAlart final : public UIPageBase {
    void OnStart() override { Init(MS_SENDCHALLANGEFRIENDALART, ""); }
    void RegisterButtons(ui::View& view) override;
    void OnBackKey() override { OnClickButtonNo(); }
    void OnClickButtonYes();
    void OnClickButtonNo();
};

}  // namespace wb::game
