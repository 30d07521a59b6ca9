/*
 * Runs the two result pages of a check-point race. ShowResultScreen pauses the race and fades in
 * the page for the outcome; enabling that page makes its own GameResultGetStatsCheckpoint read the
 * session's figures and count them up frame by frame. A tap closes the page, which also resumes
 * the race, and then schedules the next step through CallLater: a replay, the next level, the home
 * menu or the upgrade page. m_isShowingSuccessPage ties closing to opening, so a page has to be
 * opened through ShowResultScreen.
 */
#include "game/menus/race/CheckPointResultMenuHandler.h"

#include <algorithm>
#include <array>

#include "engine/text/Format.h"
#include "game/legacy/AdsInterface.h"
#include "game/menus/race/CheckPointUIHandler.h"
#include "game/menus/race/InGameUIController.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

// Serves both as the length of the closing fade and as the delay before a replay, the next level
// or the upgrade page, so that these steps start when the fade is due to end. Keep the two uses
// equal.
constexpr float transitionTime = 0.01f;
constexpr Color kEarnedStar{1, 1, 1, 1};
constexpr Color kMissedStar{0.5f, 0.5f, 0.5f, 1};

ControlSystem& State() {
    return ControlSystem::SharedInstance();
}

/// A ladder at its top keeps the last level's cost, and has nothing left to buy.
bool CanAffordAnUpgrade() {
    // One affordable step is enough, and an exact match counts: 500 coins against costs of 800 for
    // acceleration and 500 for speed return true at speed. Nitro has a ladder of its own and is
    // tested last.
    const int jetski = State().JetskiIndex();
    const int coins = State().GetTotalCoinsInLifetime();
    for (const UpgradeType type :
         {UpgradeType::kUpgradeAcceleration, UpgradeType::kUpgradeSpeed, UpgradeType::kUpgradeHealth}) {
        if (!State().IsAtTopLevelForJetSkiAtIndex(jetski, type) &&
            coins >= State().GetNextLevelCostForJetSkiAtIndex(jetski, type))
            return true;
    }
    return !State().IsNitroAtTopLevel(jetski) && coins >= State().GetNextLevelNitroCost(jetski);
}

/// Fills either page whenever it is shown.
class GameResultGetStatsCheckpoint : public ui::Controller {
    void Bind(ui::View& view) override {
        uilbl_TimeTaken = view.Label("time");
        uilbl_Coins = view.Label("coins");
        uilbl_Bonus = view.Label("bonus");
        for (const char* star : {"star1", "star2", "star3"}) m_stars.emplace_back(view.Item(star));
    }

    void OnEnabled() override {
        timeTaken = text::RoundToInt(State().GetCurrentCheckPointTime());
        coins = State().GetSessionCoins();
        bonus = State().GetBonusScored();
        mCountUp.Restart();
        // Draws the first step of the count at once, so the labels do not show the previous result
        // for a frame. The three targets and the restart must therefore come before it.
        OnFrame();

        const ui::View view = GetView();
        // The level is stored from 0 and shown from 1. With 20 levels, index 19 becomes 20, which
        // equals the count below and marks the last level.
        const int currentLevel = State().GetCheckPointLevel() + 1;
        view.Label("level").SetText(text::Format("escape point: {0}", currentLevel));
        // On the last level the replay button takes the next button's place.
        if (view.Has("next") && currentLevel == std::ssize(State().GetAllCheckpointChallenges())) {
            view.Item("replay").Owner().MoveToLast();
            view.Item("next").SetVisible(false);
        }
        // Both pages share this class but not all items, hence the Has tests before the optional
        // ones.
        if (view.Has("upgradeHint")) view.Item("upgradeHint").SetVisible(CanAffordAnUpgrade());
        // A count that the stars cannot show leaves them as they were.
        const int earned = State().GetCurrentCheckPointStarsEarned();
        if (earned <= std::ssize(m_stars)) {
            // With 2 stars earned, indices 0 and 1 turn white and index 2 turns grey. Every star
            // is coloured each time, so nothing remains from the last result.
            for (int index = 0; index < std::ssize(m_stars); ++index)
                m_stars[index]->SetColor(index < earned ? kEarnedStar : kMissedStar);
        }
        AdsInterface::SharedInstance().GameStateChanged(eGameState::ResultScreen);
    }

    void OnFrame() override {
        uilbl_TimeTaken->SetText(FormatMinutes(mCountUp.LerpNumber(timeTaken)) + " MIN");
        uilbl_Coins->SetText(std::to_string(mCountUp.LerpNumber(coins)));
        uilbl_Bonus->SetText(std::to_string(mCountUp.LerpNumber(bonus)));
    }

    Handle<ui::Label> uilbl_TimeTaken;
    Handle<ui::Label> uilbl_Coins;
    Handle<ui::Label> uilbl_Bonus;
    std::vector<Handle<ui::Widget>> m_stars;
    CountUp mCountUp;
    int timeTaken = 0;  // seconds
    int coins = 0;
    int bonus = 0;
};

}  // namespace

WB_REGISTER_COMPONENT(CheckPointResultMenuHandler);

CheckPointResultMenuHandler* CheckPointResultMenuHandler::Instance() {
    return Object::FindComponent<CheckPointResultMenuHandler>();
}

void CheckPointResultMenuHandler::Bind(ui::View& view) {
    checkPointResultMenuGO = view.Item("success");
    checkPointResultFailedGO = view.Item("failure");
    view.Button("success/next").OnClick(this, &CheckPointResultMenuHandler::OnPlayNextLevel);
    view.Button("failure/upgrade").OnClick(this, &CheckPointResultMenuHandler::OnUpgrade);
    for (const char* page : {"success", "failure"}) {
        view.Part(page).Button("replay").OnClick(this, &CheckPointResultMenuHandler::OnReplay);
        view.Part(page).Button("home").OnClick(this, &CheckPointResultMenuHandler::OnHome);
        // Each page gets its own controller, so the figures are read again when that page is
        // enabled.
        view.Attach<GameResultGetStatsCheckpoint>(page);
    }
}

void CheckPointResultMenuHandler::ShowResultScreen(CheckPointState sessionStatus) {
    PauseRace(true);
    if (sessionStatus == CheckPointState::kCheckPointFail) {
        EnableGOwithAlphaTransition(*checkPointResultFailedGO, kQuickFade);
        // ClosePage fades out the page this flag names, so it has to change together with the page
        // that is shown.
        m_isShowingSuccessPage = false;
    } else if (sessionStatus == CheckPointState::kCheckPointSuccess) {
        EnableGOwithAlphaTransition(*checkPointResultMenuGO, kQuickFade);
        m_isShowingSuccessPage = true;
    }
    PlayResultMusic();
}

void CheckPointResultMenuHandler::ClosePage() {
    DisableGOwithAlphaTransition(m_isShowingSuccessPage ? *checkPointResultMenuGO : *checkPointResultFailedGO,
                                 transitionTime);
    // The race resumes at once, without waiting for the fade.
    PauseRace(false);
}

void CheckPointResultMenuHandler::OnReplay() {
    PlayButtonSound();
    ClosePage();
    LogTap("Check point: Tap Restart");
    CallLater("ReplayLevel", transitionTime, [this] { ReplayLevel(); });
}

void CheckPointResultMenuHandler::OnPlayNextLevel() {
    PlayButtonSound();
    ClosePage();
    LogTap("Check point: Tap Next Level");
    CallLater("PlayNextLevel", transitionTime, [this] { PlayNextLevel(); });
}

void CheckPointResultMenuHandler::OnHome() {
    PlayButtonSound();
    ClosePage();
    LogTap("Check point: Tap Home");
    CallLater("LoadHomeScene", 0, [this] { LoadHomeScene(); });
}

void CheckPointResultMenuHandler::OnUpgrade() {
    ClosePage();
    CallLater("LoadUpgradePage", transitionTime, [this] { LoadUpgradePage(); });
}

void CheckPointResultMenuHandler::ReplayLevel() {
    PlayButtonSound();
    State().SetCheckPointLevel(State().GetCheckPointLevel());
    GameController::SharedInstance().ResetGame();
    // The read-outs return through ShowHUDItems when the countdown next finishes; without this
    // they would stay on screen until then.
    InGameUIController::SharedInstance()->CheckPointView().HideHUDItems();
}

void CheckPointResultMenuHandler::PlayNextLevel() {
    // The level is raised without a bound here. What keeps it in range is that OnEnabled hides the
    // next button on the last level, so another caller must make that check itself.
    State().SetCheckPointLevel(State().GetCheckPointLevel() + 1);
    GameController::SharedInstance().ResetGame();
    InGameUIController::SharedInstance()->CheckPointView().HideHUDItems();
}

}  // namespace wb::game
