/*
 * Shows the figures of a finished run, counts them up on the unscaled clock and, in a contest,
 * hands the score to the platform. Enabling the panel copies the figures out of the control
 * system, so the frames that follow count toward fixed targets. In a contest it also starts a
 * routine that fills the bar and ends in SubmitScore, while outside one the buttons are shown
 * instead. SubmitScore resets the session, parks the jet ski and then either submits or leaves for
 * the menu.
 */
#include "game/menus/race/GameResultGetStats.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Body.h"
#include "game/legacy/AdsInterface.h"
#include "game/legacy/ShareGameStates.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/GameController.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/state/ControlSystem.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::game {
namespace {

constexpr float maxTime = 4;  // real seconds until a contest's score is handed back

// Time runs again behind the platform's screens. A race that was ended from the pause menu would ride on there, crash,
// and stop time for the platform too. The next restart undoes this.
void ParkJetSki() {
    JetSki& jetski = *JetSki::instance();
    // A dead player's jet ski is left as it is, so the crash is not raised a second time.
    if (jetski.IsPlayerDead()) return;
    jetski.OnCrash();
    jetski.SetEnabled(false);
    jetski.Rigidbody().Stop();
    jetski.Rigidbody().SetUsesGravity(false);
}

}  // namespace

void GameResultGetStats::Bind(ui::View& view) {
    uilbl_Score = view.Label("score");
    uilbl_DistanceCovered = view.Label("distance");
    uilbl_Coins = view.Label("coins");
    uilbl_Bonus = view.Label("bonus");
    uilbl_timerFill = view.Bar("timer");
    mSubmitting = view.Item("submitting");
    m_buttons = view.Item("buttons");
    m_facebookBtn = view.Button("post").OnClick(this, &GameResultGetStats::OnClickFaceBookBtn);
    view.Item("share").Add<ShareGameStates>();
}

void GameResultGetStats::OnEnabled() {
    const ControlSystem& state = ControlSystem::SharedInstance();
    // The int copy feeds only the label. SubmitScore reads the score again at 64 bits.
    score = static_cast<int>(state.GetSessionScore());
    distanceCovered = state.GetSessionDistanceCovered();
    coins = state.GetSessionCoins();
    bonus = state.GetBonusScored();
    time = 0;
    // Set together with time, so that the first frame measures from now and not from when the
    // panel was last open.
    oldTimeSinceStart = Time::Unscaled();
    ShowCounts();

    AdsInterface::SharedInstance().GameStateChanged(eGameState::ResultScreen);
    SetFBSharePostedStatus(false);
    UpdateTimeoutFiller(0);
    // Exactly one of the two is visible: buttons outside a contest, the submitting notice inside
    // one.
    m_buttons->SetVisible(!IsContestRace());
    mSubmitting->SetVisible(IsContestRace());
    if (IsContestRace()) StartRoutine(FillAndSubmit());
}

// The labels show the count as of the previous frame, then the count moves on.
void GameResultGetStats::OnFrame() {
    const double timeSinceStart = Time::Unscaled();
    // The exchange stores the new reading and yields the old one. The subtraction is done in
    // double, and only the small difference is narrowed to float.
    const auto myDeltaTime = static_cast<float>(timeSinceStart - std::exchange(oldTimeSinceStart, timeSinceStart));
    ShowCounts();
    time += myDeltaTime;
}

void GameResultGetStats::ShowCounts() {
    const double seconds = time;
    uilbl_Score->SetText(std::to_string(CountUp::LerpNumber(score, seconds)));
    uilbl_DistanceCovered->SetText(std::to_string(CountUp::LerpNumber(distanceCovered, seconds)) + " M");
    uilbl_Coins->SetText(std::to_string(CountUp::LerpNumber(coins, seconds)));
    uilbl_Bonus->SetText(std::to_string(CountUp::LerpNumber(bonus, seconds)));
}

// With frames of 0.5 s the bar takes eight steps of 0.125. The wait follows the update, so the
// full bar stands until the next frame before the score goes.
Routine GameResultGetStats::FillAndSubmit() {
    for (float activeTime = 0; activeTime < maxTime;) {
        activeTime += Time::UnscaledDelta();
        UpdateTimeoutFiller(activeTime / maxTime);
        co_await NextFrame();
    }
    Time::SetScale(1);
    SubmitScore();
}

void GameResultGetStats::SubmitScore() {
    ControlSystem& state = ControlSystem::SharedInstance();
    // Copied before ResetAfterSession, so the reset cannot change the score that is sent.
    const std::int64_t sessionScore = state.GetSessionScore();
    state.ResetAfterSession();
    KSMainGameController::SharedInstance().ShowBlackBackground(true);
    const platform::RaceResult result{.inScore = sessionScore,
                                      .inTimeTaken = GameController::SharedInstance().GetSessionTime()};
    ParkJetSki();

    platform::VelquinMirvoSDK& host = platform::Host();
    host.EventHandler().OnEachGameEnds();
    // The condition is the whole "or" expression, which binds tighter than the question mark:
    // either mode submits, and neither goes to the menu.
    host.IsInTournamentMode() || host.IsInChallengeMode() ? host.SubmitScore(result) : GoToMenu();
}

void GameResultGetStats::SetFBSharePostedStatus(bool status) {
    m_facebookBtn->SetSelected(status);
}

void GameResultGetStats::OnClickFaceBookBtn() {
    log::Info("posting score+++++++ ");
}

void GameResultGetStats::OnFacebookBtnClickCallback() {
    SetFBSharePostedStatus(true);
    log::Info("FACEBBOK POSTED SUCCESS..");
}

}  // namespace wb::game
