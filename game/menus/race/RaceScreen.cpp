#include "game/menus/race/RaceScreen.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "engine/ui/Tweens.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/GameController.h"
#include "game/shell/Constants.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/analytics/FlurryInterface.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

void RaceScreen::EnableGOwithAlphaTransition(ui::Widget& panel, float seconds) {
    // One that was still fading out starts afresh, with new values.
    if (!panel.IsInteractable()) panel.Hide();
    if (!panel.IsVisible()) panel.SetAlpha(0);
    ui::KillTweens(panel);
    panel.SetInteractable(true);
    panel.Show();
    ui::Fade(panel, 1, seconds).Unscaled();
}

// The fade runs in real time, but the panel is put away only after as long again of game time: while the race stays
// paused it stands there, invisible and deaf, and screens that wait for it to go keep waiting.
void RaceScreen::DisableGOwithAlphaTransition(ui::Widget& panel, float seconds) {
    ui::KillTweens(panel);
    panel.SetInteractable(false);
    ui::Fade(panel, 0, seconds).Unscaled();
    tween::Start(panel.Owner(), seconds, [] { return tween::Motion([](float) {}); }).OnComplete([&panel] {
        panel.Hide();
    });
}

void RaceScreen::PauseRace(bool pause) {
    GameController::SharedInstance().PauseGame(pause);
}

void RaceScreen::PlayButtonSound() {
    AudioManager::PlaySFX(AudioLibrary::c_Button);
}

void RaceScreen::PlayResultMusic() {
    if (AudioManager* audio = AudioManager::SharedInstance()) audio->SetCurrentScene(AudioManager::eScene::Result);
    AudioManager::MuteAudioListener(false);
}

void RaceScreen::LogTap(std::string_view eventName) {
    FlurryInterface::SharedInstance().LogEventWithEventName(eventName);
}

void RaceScreen::GoToMenu() {
    ControlSystem::SharedInstance().ResetAfterSession();
    Scenes::Load(SceneLoader::kMenuScene);
}

void RaceScreen::GoToMenu(MenuPage page) {
    storage::prefs::SetInt(Constants::kStartWithPage, static_cast<int>(page));
    GoToMenu();
}

void RaceScreen::LoadMenu(MenuPage page) {
    ControlSystem::SharedInstance().ResetAfterSession();
    storage::prefs::SetInt(Constants::kStartWithPage, static_cast<int>(page));
    SceneLoader::LoadScene(SceneLoader::kMenuScene);
}

bool IsContestRace() {
    // The launch mode outlasts a visit to the platform, but contests are always endless races.
    const KSMainGameController* game = KSMainGameController::Existing();
    return game && game->GetGameMode() == eGameMode::eContest &&
           ControlSystem::SharedInstance().Mode() == GameMode::kGameModeEndless;
}

bool IsRacePaused() {
    return GameController::SharedInstance().IsGamePaused();
}

bool IsPlayerDead() {
    const JetSki* jetski = JetSki::instance();
    return jetski && jetski->IsPlayerDead();
}

std::string FormatMinutes(int seconds) {
    return text::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

void CountUp::Restart() {
    mShownAt = Time::Unscaled();
}

int CountUp::LerpNumber(int number, float multiplier) const {
    return LerpNumber(number, Time::Unscaled() - mShownAt, multiplier);
}

int CountUp::LerpNumber(int number, double seconds, float multiplier) {
    const float fraction = std::clamp(static_cast<float>(seconds) * multiplier, 0.0f, 1.0f);
    return static_cast<int>(static_cast<float>(number) * fraction);
}

}  // namespace wb::game
