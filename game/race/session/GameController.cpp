/*
 * Drives a race from the scene's creation through its restarts. Creation switches off collisions
 * between some layer pairs, loads the saved jet ski, seats the rider and announces the result; a
 * restart puts the same jet ski object back at the start instead of loading another. Pausing
 * passes one flag on to the listeners, the time scale, the jet ski's sound and ControlSystem. In
 * check point mode the session starts when the countdown ends, in the other modes within the
 * restart itself.
 */
#include "game/race/session/GameController.h"

#include <array>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Window.h"
#include "game/legacy/ShareGameStates.h"
#include "game/menus/race/CommonScreenHandler.h"
#include "game/menus/race/InGameUIController.h"
#include "game/race/Tags.h"
#include "game/race/audio/AudioManager.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/enemies/HelicopterAttack.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/jetski/JetSkiSoundController.h"
#include "game/race/session/CrashSceneController.h"
#include "game/race/track/CChunkManager.h"
#include "game/shell/KSMainGameController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

Handle<GameController> m_globalRef;

// The saved "JetskiSelected" number is an index into this list, which does not follow the numbers
// in the names: 1 gives JetSki03 and 3 gives JetSki02. Reordering the entries would change which
// jet ski a saved choice loads.
constexpr std::array<const char*, kJetSkiCount> m_jetskiPrefabPathInResource{
    "Prefabs/JetSkis/JetSki", "Prefabs/JetSkis/JetSki03", "Prefabs/JetSkis/JetSki04", "Prefabs/JetSkis/JetSki02"};

const Vec3 kStartPosition{-21, -2.14f, -16.2f};
const Vec3 kStartAngles{0, 180, 0};

constexpr std::pair<int, int> kLayersThatNeverMeet[] = {
    {Tags::cInvincibleLayer, Tags::cObstacleLayer}, {Tags::cInvincibleLayer, Tags::cBombLayer},
    {Tags::cRiderLayer, Tags::cDefaultLayer},       {Tags::cRiderLayer, Tags::cInvincibleLayer},
    {Tags::cRiderLayer, Tags::cRiderLayer},         {Tags::cRiderLayer, Tags::cBombLayer},
};

bool IsCheckPointMode() {
    return ControlSystem::SharedInstance().Mode() == GameMode::kGameModeCheckPoint;
}

// Null marks a mode whose runs are not counted; CountRun then leaves the preferences alone.
const char* RunCounterKey(GameMode mode) {
    switch (mode) {
        case GameMode::kGameModeEndless: return "TotalEndlessCurrentLevel";
        case GameMode::kGameModeCheckPoint: return "TotalCheckPointsCurrentLevel";
        case GameMode::kGameModeChallenge: return "TotalChallengesCurrentLevel";
        default: return nullptr;
    }
}

}  // namespace

WB_REGISTER_COMPONENT(GameController);

GameController& GameController::SharedInstance() {
    return FindOrCreate(m_globalRef, "GameController");
}

bool GameController::IsRacePaused() {
    return m_globalRef && m_globalRef->m_isGamePaused;
}

void GameController::CountRun() {
    const char* key = RunCounterKey(ControlSystem::SharedInstance().Mode());
    if (key) storage::prefs::SetInt(key, storage::prefs::GetInt(key) + 1);
}

void GameController::Configure(Fields& field) {
    field("m_riderTransform", m_riderTransform);
    field("m_crashController", m_crashController);
    field("m_cameraController", m_cameraController);
}

void GameController::OnCreated() {
    m_globalRef = this;
    for (const auto& [layer, otherLayer] : kLayersThatNeverMeet) physics::SetLayersCollide(layer, otherLayer, false);
    // This raises OnNewJetskiLoaded before OnCreated returns, so a listener has to be subscribed
    // by then to hear of the first jet ski.
    LoadSelectedJetski();
    if (const Object* spawner = Object::FindByName("HelicopterAttack")) {
        m_helicopterAttack = spawner->Get<HelicopterAttack>();
    }
}

void GameController::OnEnabled() {
    CommonScreenHandler::OnCountdownFinish.Add(this, &GameController::OnCountdownFinish);
}

void GameController::OnDisabled() {
    CommonScreenHandler::OnCountdownFinish.Remove(this, &GameController::OnCountdownFinish);
}

void GameController::OnStart() {
    ui::Window::Current().KeepScreenOn();
    // The time is static, so without this a new race scene would go on from the previous run's
    // value.
    m_sessionTime = 0;
}

void GameController::OnFrame() {
    if (!m_isGamePaused) m_sessionTime += Time::Delta();
    KSMainGameController::KeepLandscape();
}

void GameController::LoadSelectedJetski() {
    const int selected = storage::prefs::GetInt("JetskiSelected");
    log::Info("GameController: bike index {}", selected);
    const int listed = static_cast<int>(ControlSystem::SharedInstance().GetJetSkisAvailableInStore().size());
    // The inner clamp keeps the count at 1 or more, so an empty store list still gives index 0.
    // With 3 listed, a saved 7 becomes 2 and a saved -1 becomes 0.
    m_jetskiIndex = std::clamp(selected, 0, std::clamp(listed, 1, kJetSkiCount) - 1);
    m_currentJetski = Template(m_jetskiPrefabPathInResource[m_jetskiIndex]).Instantiate();
    SeatRiderAndPlaceJetski();
    OnNewJetskiLoaded.Raise(*m_currentJetski);
}

void GameController::SeatRiderAndPlaceJetski() {
    JetSki& jetski = *m_currentJetski->Get<JetSki>();
    m_riderTransform->SetParent(jetski.m_riderPositionTransform, Keep::LocalPose);
    // Zeroed after the change of parent, so the rider sits exactly on the seat whatever local pose
    // was kept. The jet ski moves last and carries the rider along as its child.
    m_riderTransform->SetLocalPosition({});
    m_riderTransform->SetLocalRotation({});
    jetski.m_riderBody = m_riderTransform;
    m_currentJetski->SetPose(kStartPosition, FromEuler(kStartAngles));
}

void GameController::OnCountdownFinish() {
    if (IsCheckPointMode()) ControlSystem::SharedInstance().OnSessionStart();
}

void GameController::PauseGame(bool pause) {
    // Set before the event, so that a listener that asks IsRacePaused gets the new state.
    m_isGamePaused = pause;
    OnChangeGamePause.Raise(pause);
    Time::SetScale(pause ? 0 : 1);
    m_currentJetski->Get<JetSkiSoundController>()->MuteAllBikeSound(pause);
    ControlSystem& state = ControlSystem::SharedInstance();
    pause ? state.OnSessionPause() : state.OnSessionResume();
}

void GameController::ResetGame() {
    OnGameReset.Raise();
    ControlSystem::SharedInstance().ResetAfterSession();
    if (auto* shares = Object::FindComponent<ShareGameStates>()) shares->Reset();
    if (m_helicopterAttack) m_helicopterAttack->KillHelicopter();
    CChunkManager::SharedInstance()->ResetComponent();

    // Has to come before the crash controller's Reset, which expects the rider on the seat again.
    SeatRiderAndPlaceJetski();
    m_currentJetski->Get<JetSki>()->Reset(/*resetChunk*/ true);
    OnNewJetskiLoaded.Raise(*m_currentJetski);
    m_crashController->Reset();
    m_cameraController->Reset();
    if (AudioManager* audio = AudioManager::SharedInstance()) audio->Reset();

    m_sessionTime = 0;
    // Check point mode is left out because OnCountdownFinish starts its session.
    if (!IsCheckPointMode()) ControlSystem::SharedInstance().OnSessionStart();
    CommonScreenHandler::I()->ResetCountdown();
    if (InGameUIController* hud = InGameUIController::SharedInstance()) hud->Reset();
    CountRun();
}

}  // namespace wb::game
