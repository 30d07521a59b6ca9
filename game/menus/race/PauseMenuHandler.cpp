#include "game/menus/race/PauseMenuHandler.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "game/legacy/ChallengeFriendManager.h"
#include "game/menus/race/GameResultMenuHandler.h"
#include "game/menus/widgets/Utility.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

constexpr int countdownTime = 10;  // seconds of a contest's time-out, of which the last is not waited for
constexpr int kNameLength = 12;

GameMode Mode() {
    return ControlSystem::SharedInstance().Mode();
}

}  // namespace

/// Fills the pause panel whenever it is shown.
class PauseMenuGetStats : public ui::Controller {
public:
    void SetCountDwonTime(int countDownSec) { GetView().Label("timeLeft").SetText(std::to_string(countDownSec)); }

private:
    void OnEnabled() override {
        const ui::View view = GetView();
        const bool isChallenge = Mode() == GameMode::kGameModeChallenge;
        view.Item("challenge").SetVisible(isChallenge);
        view.Item("restart").SetVisible(!IsContestRace());
        view.Item("timeOut").SetVisible(IsContestRace());
        if (isChallenge) ShowChallenge(view.Part("challenge"));
    }

    // Any mode but sending reads the list of received challenges, an unknown one too.
    static const ChallengeData* AcceptedChallenge(ChallengeFriendManager& challenges) {
        const auto& received = challenges.acceptRequestList();
        const int index = challenges.acceptingChallangeEntryIndex();
        return received && index >= 0 && index < std::ssize(*received) ? &(*received)[index] : nullptr;
    }

    static void ShowChallenge(const ui::View& section) {
        const ControlSystem& state = ControlSystem::SharedInstance();
        ChallengeFriendManager& challenges = ChallengeFriendManager::SharedInstance();
        const bool isSending = challenges.currentChallangeMode() == eChallengeMode::eChallengeMode_Send;
        const ChallengeData* current = isSending ? challenges.SelectedChallenge() : AcceptedChallenge(challenges);
        const ChallengeData challenge = current ? *current : ChallengeData();

        section.Label("name").SetText((isSending ? "challanging: " : "competing: ") +
                                      Utility::GetTrimmedName(challenge.playerName, kNameLength));
        section.Label("distance")
            .SetText(isSending ? text::Format("distance: {0}m", state.GetSessionDistanceCovered())
                               : text::Format("target: {0}", challenge.challengeScore));
        section.Label("score").SetText(text::Format("my score: {0}", state.GetSessionScore()));
        section.Label("coins").SetText(text::Format("coins:   {0}", state.GetSessionCoins()));
    }
};

void PauseMenuHandler::Bind(ui::View& view) {
    PauseMenu::Bind(view);
    m_pauseMenuGetStats = view.Attach<PauseMenuGetStats>("pauseMenu");
}

bool PauseMenuHandler::IsInCinematicShot() const {
    return CBoatFollow::isInCinematicCameraMode();
}

void PauseMenuHandler::OnFrame() {
    const bool isChallenge = Mode() == GameMode::kGameModeChallenge;
    if (isChallenge || Mode() == GameMode::kGameModeEndless) {
        const bool isWaiting = isChallenge && !CommonScreenHandler::I()->IsCountdownFinished();
        HUDItems->SetVisible(!IsPlayerDead() && !IsRacePaused() && !isWaiting);
    }
    if (input::WasPressed(input::Key::Back)) PauseGameOnBackButton();
}

void PauseMenuHandler::OnPause() {
    PauseMenu::OnPause();
    m_pauseMenuGetStats->SetCountDwonTime(countdownTime);
    StopCountDown();
    if (IsContestRace()) mContestCountdown = StartRoutine(CountDownContestPause());
}

// Its first step comes within the pause, so the 10 written there gives way to 9 at once.
Routine PauseMenuHandler::CountDownContestPause() {
    float left = countdownTime;
    while (left > 1 && IsRacePaused()) {
        left -= Time::UnscaledDelta();
        m_pauseMenuGetStats->SetCountDwonTime(static_cast<int>(left));
        co_await NextFrame();
    }
    EndContestRace();
}

// The banners come back with the panel's going: a race that the platform restarts in place would have none.
void PauseMenuHandler::EndContestRace() {
    DisableGO();
    PauseRace(true);
    GameResultMenuHandler::I()->ShowResultScreen();
}

void PauseMenuHandler::ResumeAfterCountdown() {
    StopCountDown();
    PauseMenu::ResumeAfterCountdown();
}

void PauseMenuHandler::OnHome() {
    if (!IsContestRace()) return PauseMenu::OnHome();
    PlayButtonSound();
    // Left running, the time-out would show the result again and stop time under the platform's screens.
    StopCountDown();
    EndContestRace();
}

void PauseMenuHandler::RestartLevel() {
    if (Mode() == GameMode::kGameModeEndless) ControlSystem::SharedInstance().UpdateObjectives();
    PauseMenu::RestartLevel();
}

}  // namespace wb::game
