#pragma once

#include "game/legacy/challenges/ChallengeWidgets.h"
#include "game/menus/framework/UIPageBase.h"

namespace wb::game {

class BragButtons;

/// Shows the two sides of the selected challenge, and starts its race.
class FacebookSendChallenge final : public UIPageBase {
public:
    void OnEnter() override;

private:
    void OnStart() override { Init(MS_FACEBOOKSENTCHALLENGE_PAGE, "FacebookFriendChallenge"); }
    void RegisterButtons(ui::View& view) override;
    void OnBackButtonClick() override;
    void OnClickPlayButton();

    Handle<SendChallengeCell> m_requestSenderCell;
    Handle<SendChallengeCell> m_requestAcceptorCell;
};

/// Binds the question whether a score is to be sent as a challenge.
class FacebookResultAlert final : public ui::Controller {
    void OnEnabled() override;
};

/// Follows a challenge race. An accepted challenge is settled at once; a new one is sent when the player confirms.
class FacebookSendChallengeResultPage final : public UIPageBase {
public:
    void OnEnter() override;

private:
    void OnStart() override;
    void RegisterButtons(ui::View& view) override;
    void OnBackKey() override;
    void OnBackButtonClick() override;

    void UpdateButtonStats();
    void ViewResults();
    void ShowStatus(std::string_view text);
    void SendRequest();
    void PlayAgain();
    void CompleteChallenge();
    void OnClickRetry();
    void OnChallengeWritten(bool isWritten);

    Handle<ChallengeResultCell> m_requestSenderCell;
    Handle<ChallengeResultCell> m_requestAcceptorCell;
    Handle<ui::Label> m_gameStateLabel;
    Handle<ui::Widget> m_vsLabelGO;
    Handle<ui::Widget> m_facebookResultAlertGO;
    Handle<BragButtons> m_share;
    bool m_hasShownPlayerInfo = false;  // the challenge was completed, which happens once
};

}  // namespace wb::game
