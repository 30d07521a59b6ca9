/*
 * Runs the loading screen between two scenes. `LoadScene` stores the target's name and loads the
 * loading scene, whose controller reads the name in `OnStart` and loads the target in a routine.
 * Meanwhile `OnFrame` copies the progress to the bar.
 */
#include "game/shell/SceneLoader.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "game/shell/Constants.h"
#include "game/shell/KSMainGameController.h"

namespace wb::game {
namespace {

constexpr std::array m_LoadingCaptions{
    "Race up Leader-board by upgrading\nScore Multiplier!",
    "Short of coins? Purchase Coin Packs from the shop.",
    "Upgrade Magnet for attracting coins for long.",
    "The Magnet automatically attracts all nearby coins.",
    "Buy Gems from the Shop to survive crashes.",
    "The Nitro makes you invincible with boost power.",
    "2X Score Multiplier doubles the score gain while in use.",
    "Use SaveMe immediately after a crash to get\nanother chance!",
    "Use collected coins to upgrade PowerUps in Shop.",
    "Use collected coins to upgrade the Jet Ski.",
};

// Kept outside the controller, since it is written in one scene and read by a controller created
// in the next.
RunLocal<std::string> m_LoadSceneName;

/// Such as "2024-03-09T18:04:05.1234567+05:30": the clock's tenths of a microsecond.
std::string LocalTimeWithOffset() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto offset = TimeSpan::FromSeconds(static_cast<double>(Time::UtcOffset().count()));
    const std::int64_t ticks = std::chrono::floor<Ticks>(Time::WallClock().time_since_epoch()).count();
    // Rounds down before 1970 too, where plain division would round up: -1 tick gives -1
    // millisecond, and the rest below is 9999 and not negative.
    const std::int64_t milliseconds = ticks >= 0 ? ticks / 10'000 : (ticks - 9'999) / 10'000;
    const std::string local = DateTime::FromUnixSeconds(static_cast<double>(milliseconds) / 1000, offset)
                                  .ToString("yyyy-MM-dd'T'HH:mm:ss.fff");
    // The date text ends in milliseconds and the four remaining digits follow: a fraction of
    // 1234567 ticks is "123" and then "4567". The sign is taken from the whole offset, because at
    // minus half an hour the hours are 0 and could not carry it.
    return fmt::format("{}{:04}{}{:02}:{:02}", local, ticks - milliseconds * 10'000, offset < TimeSpan() ? '-' : '+',
                       std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

}  // namespace

WB_REGISTER_COMPONENT(SceneLoader);

void SceneLoader::LoadScene(std::string sceneName) {
    *m_LoadSceneName = std::move(sceneName);
    Scenes::Load(kLoadingScene);
}

const std::string& SceneLoader::LoadSceneName() {
    return *m_LoadSceneName;
}

float SceneLoader::BarFill(float progress) {
    // 0.25 becomes 2.5, then 2, and fills 0.2; 0.75 becomes 7.5, then 8, and fills 0.8.
    return static_cast<float>(text::Round(progress * 10.0f) / 10);
}

void SceneLoader::Bind(ui::View& view) {
    m_LoadingText = view.Label("tip");
    m_LoadingBar = view.Bar("progress");
}

void SceneLoader::OnCreated() {
    // The preference is only read here, so the date is written again at each loading screen while
    // it is still 0.
    if (storage::prefs::GetInt("FirstTimeLoading") == 0)
        storage::prefs::SetString("InstalledDate", LocalTimeWithOffset());
}

void SceneLoader::OnStart() {
    m_LoadingBar->SetFill(0);
    m_LoadingText->SetText(m_LoadingCaptions[Random::Shared().Int(0, std::ssize(m_LoadingCaptions))]);
    // Nobody has called `LoadScene` yet, so this is the launch: go to the menu, on page 0.
    if (m_LoadSceneName->empty()) {
        storage::prefs::SetInt(Constants::kStartWithPage, 0);
        *m_LoadSceneName = kMenuScene;
    }
    StartRoutine("LoadRequestedScene", LoadRequestedScene());
}

Routine SceneLoader::LoadRequestedScene() {
    m_isLoading = true;
    // Follows the flag without a wait between them, so `OnFrame` cannot find the flag set and the
    // operation missing.
    m_loadsceneAsync = Scenes::LoadGradually(*m_LoadSceneName);
    while (!m_loadsceneAsync->isDone) co_await NextFrame();
    m_isLoading = false;
}

void SceneLoader::OnFrame() {
    if (!m_isLoading) return;
    m_LoadingBar->SetFill(BarFill(m_loadsceneAsync->progress));
    // `Existing` and not `SharedInstance`, which would launch the game from the loading screen.
    // The cover put up by `OnStartGame` is lifted once this screen is the current scene.
    KSMainGameController* game = KSMainGameController::Existing();
    if (game && *m_LoadSceneName == kRaceScene && Scenes::Current() == kLoadingScene) game->ShowBlackBackground(false);
}

}  // namespace wb::game
