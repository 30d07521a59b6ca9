/*
 * Passes game-state events on to the endless and checkpoint HUDs, and plays out the end of a
 * checkpoint level. Both HUDs are built, but the mode decides which is visible. The setters
 * remember the last value and touch a label only when it changes, so they can be called on every
 * update. An endless session starts shortly after creation, a checkpoint session when the
 * countdown ends. When a checkpoint level is over, a routine closes the session, shows a banner in
 * slow motion and then opens the result screen.
 */
#include "game/menus/race/InGameUIController.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "game/legacy/AdsInterface.h"
#include "game/menus/race/CheckPointResultMenuHandler.h"
#include "game/menus/race/CheckPointUIHandler.h"
#include "game/menus/race/CommonScreenHandler.h"
#include "game/menus/race/PauseMenuHandler.h"
#include "game/menus/race/PauseMenuHandlerCheckpoint.h"
#include "game/menus/race/PlayUIHandler.h"
#include "game/menus/widgets/RepeatButton.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/hud/BloodDamageEffect.h"
#include "game/race/hud/HealthBar.h"
#include "game/race/hud/UINotification.h"
#include "game/race/jetski/JetSki.h"
#include "game/race/session/GameController.h"
#include "game/shell/analytics/FlurryInterface.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

using namespace ControlSystemConstants;

constexpr float kRunStartDelay = 0.1f;
// The banners come at 500, 1000, 2000, 3000 and so on: the first step is half as long as the
// others.
constexpr float kFirstMilestone = 500;  // metres, as are the next two
constexpr float kMilestoneStep = 1000;
constexpr float kMilestoneWindow = 50;
constexpr float kNitroReadyLevel = 0.9f;
constexpr float kFinishSlowMotion = 0.4f;

Handle<InGameUIController> m_instance;

ControlSystem& State() {
    return ControlSystem::SharedInstance();
}

bool IsCheckPointMode() {
    return State().Mode() == GameMode::kGameModeCheckPoint;
}

void ReportCheckPoint() {
    const FlurryInterface::Attributes attributes{
        {"CheckPointNo", std::to_string(State().GetCheckPointLevel() + 1)},
        {FlurryKeys::cEventParameterName_Coins, FlurryInterface::GetRange(State().GetSessionCoins())},
        {FlurryKeys::cEventParameterName_Gems, FlurryInterface::GetRange(State().GetSessionGems())},
        {FlurryKeys::cEventParameterName_Level, std::to_string(State().GetCurrentLevel())},
    };
    FlurryInterface::SharedInstance().LogEvent(eFlurryEvents::CheckPoint, attributes);
}

}  // namespace

WB_REGISTER_COMPONENT(InGameUIController);

InGameUIController* InGameUIController::SharedInstance() {
    return m_instance;
}

void InGameUIController::Configure(Fields& field) {
    field("cBoatFollow", cBoatFollow);
}

void InGameUIController::Bind(ui::View& view) {
    view.Item("damage").Add<BloodDamageEffect>();
    m_notificationGO = view.Item("banners");
    // Created before the two HUDs, because each of them takes the banners as a constructor
    // argument.
    m_uiNotification = m_notificationGO->Add<UINotification>();

    mEndlessMenuSystem = view.Item("EndlessMenuSystem");
    m_inGameUIHandler = mEndlessMenuSystem->Add<PlayUIHandler>(*m_uiNotification);
    mEndlessMenuSystem->Add<PauseMenuHandler>(*m_inGameUIHandler);

    CheckPointMenuSystem = view.Item("CheckPointMenuSystem");
    m_checkPointUIHandler = CheckPointMenuSystem->Add<CheckPointUIHandler>(*m_uiNotification);
    CheckPointMenuSystem->Add<PauseMenuHandlerCheckpoint>(*m_checkPointUIHandler);
}

void InGameUIController::OnCreated() {
    m_instance = this;
    // Shown from the first frame, so that the jet ski finds the parts of it that it looks up by name.
    mEndlessMenuSystem->SetVisible(!IsCheckPointMode());
    CheckPointMenuSystem->SetVisible(IsCheckPointMode());
    CallLater("BeginRun", kRunStartDelay, [this] { BeginRun(); });
}

void InGameUIController::OnEnabled() {
    // Each subscription here has its RemoveAll in OnDisabled, and a new one needs an entry in both
    // places.
    ControlSystem::OnControlSystemUpdate.Add(this, &InGameUIController::ControlSystemNotification);
    CS_PowerupHandler::OnPowerup.Add(this, &InGameUIController::PowerupNotification);
    CS_AddOnHandler::OnAddonUpdate.Add(this, &InGameUIController::AddonNotification);
    CS_HealthHandler::OnHealthUpdate.Add(this, &InGameUIController::HealthSystemNotification);
    CS_CheckPointHandler::OnCheckPointSystemUpdate.Add(this, &InGameUIController::CheckPointNotification);
    CommonScreenHandler::OnCountdownFinish.Add(this, &InGameUIController::OnCountdownFinish);
}

void InGameUIController::OnDisabled() {
    ControlSystem::OnControlSystemUpdate.RemoveAll(this);
    CS_PowerupHandler::OnPowerup.RemoveAll(this);
    CS_AddOnHandler::OnAddonUpdate.RemoveAll(this);
    CS_HealthHandler::OnHealthUpdate.RemoveAll(this);
    CS_CheckPointHandler::OnCheckPointSystemUpdate.RemoveAll(this);
    CommonScreenHandler::OnCountdownFinish.RemoveAll(this);
}

void InGameUIController::OnStart() {
    Reset();
    SetCurrentDistance(State().GetSessionDistanceCovered());
    SetCurrentCoin(State().GetSessionCoins());
    // Until the first progress event arrives, the clock shows the full time of the level.
    SetRemainingTime(static_cast<int>(State().GetCurrentCheckPointMaxTime()));
    SetStarsEarned(0);
}

// A restart in place leaves the other figures to the next update of the game state.
void InGameUIController::Reset() {
    // Without this a restarted run would keep waiting for the milestone that the last run had
    // reached.
    m_nextDistanceTarget = kFirstMilestone;
    SetCurrentLevel(State().GetCurrentLevel());
    m_checkPointUIHandler->Reset();
}

void InGameUIController::BeginRun() {
    // In checkpoint mode the session waits for OnCountdownFinish, so the countdown is not part of
    // it. The run is counted here in both modes.
    if (!IsCheckPointMode()) State().OnSessionStart();
    GameController::CountRun();
}

void InGameUIController::OnCountdownFinish() {
    if (IsCheckPointMode()) State().OnSessionStart();
}

void InGameUIController::SetCurrentScore(std::int64_t score) {
    // The exchange stores the new score and yields the old one, so an unchanged score costs no
    // label update. The other setters work the same way.
    if (std::exchange(m_currentScore, score) != score) m_inGameUIHandler->SetScore(score);
}

void InGameUIController::SetCurrentDistance(std::int64_t metres) {
    if (std::exchange(m_currentDistance, metres) != metres) m_inGameUIHandler->SetDistance(metres);
}

void InGameUIController::SetCurrentCoin(int coins) {
    if (std::exchange(m_currentCoin, coins) == coins) return;
    m_inGameUIHandler->SetCoin(coins);
    m_checkPointUIHandler->SetCoin(coins);
}

void InGameUIController::SetCurrentLevel(int level) {
    // A level of -1 is remembered but not shown. After 3, -1, 3 the second 3 counts as a change
    // and is written again.
    if (std::exchange(m_currentLevel, level) == level || level == -1) return;
    m_inGameUIHandler->SetLevel(level);
    m_checkPointUIHandler->SetLevel(level);
}

void InGameUIController::SetRemainingTime(int seconds) {
    if (std::exchange(m_cpRemainingTime, seconds) != seconds) m_checkPointUIHandler->SetRemainingTime(seconds);
}

void InGameUIController::SetStarsEarned(int stars) {
    if (std::exchange(m_cpStarsEarned, stars) != stars) m_checkPointUIHandler->SetStars(stars);
}

void InGameUIController::DisplayNotification(const std::string& text) {
    m_inGameUIHandler->DisplayNotification(text);
}

void InGameUIController::HideAllInGameNotifications() {
    m_uiNotification->HideAllUINotifications();
}

void InGameUIController::ShowNotificationArea(bool show) {
    m_notificationGO->SetAlpha(show ? 1 : 0);
}

// The keys count too: one that is held through a countdown never pressed the pedal, which was not there yet.
bool InGameUIController::IsAccelerationPressed() const {
    return IsCheckPointMode() &&
           (m_checkPointUIHandler->m_accelerationButton->IsPressed() || input::IsHeld(input::Key::Up));
}

// As with the accelerator, the mode is tested first, so in endless mode the answer is false
// without looking at the pedal or the key.
bool InGameUIController::IsBrakePressed() const {
    return IsCheckPointMode() && (m_checkPointUIHandler->m_brakeButton->IsPressed() || input::IsHeld(input::Key::Down));
}

void InGameUIController::ControlSystemNotification(ControlSystemNotificationType type, const SaveTable& info) {
    if (type != ControlSystemNotificationType::kCSNScoreUpdate) return;
    // The label gets rounded metres, the milestone test the unrounded ones: at 499.6 the label
    // reads 500, but the banner waits until 500 is really reached.
    SetCurrentDistance(info[kScoreSystemSessionDistance].ToRoundedInt());
    SetCurrentCoin(info[kScoreSystemSessionCoins].ToInt());
    CheckDistanceMilestone(info[kScoreSystemSessionDistance].ToFloat());
}

void InGameUIController::CheckDistanceMilestone(float metres) {
    // A banner appears only from the target up to 50 metres past it. At 500.4 it reads "500 M" and
    // the target becomes 1000, and at 1003 it reads "1000 M" and the target becomes 2000.
    if (metres < m_nextDistanceTarget || metres >= m_nextDistanceTarget + kMilestoneWindow) return;
    DisplayNotification(text::Format("{0} M", m_nextDistanceTarget));
    if (metres > kMilestoneStep) {
        m_nextDistanceTarget += kMilestoneStep;
    } else if (metres > kFirstMilestone) {
        m_nextDistanceTarget = kMilestoneStep;
    }
}

void InGameUIController::PowerupNotification(PowerupType /*nitro*/, PowerupState state) {
    if (state == PowerupState::kPowerupStarted) {
        // Starting the nitro disables its button, and the updates that follow enable it again once
        // the gauge is high enough.
        m_inGameUIHandler->SetButtonState(InGameButton::kInGameButtonNitro, false);
    } else if (state == PowerupState::kPowerupUpdated) {
        // A strength of 95 out of 100 gives 0.95 and enables the button, while 85 gives 0.85 and
        // disables it. The clamp keeps the gauge between 0 and 1.
        const float level = Clamp01(State().GetCurrentNitroStrength() / State().GetFullNitroStrength());
        m_inGameUIHandler->SetNitroLevel(level);
        m_inGameUIHandler->SetButtonState(InGameButton::kInGameButtonNitro, level > kNitroReadyLevel);
    }
}

void InGameUIController::AddonNotification(AddOn addon, AddOnState state) {
    // Armour takes the nitro button away while it runs: Started disables it, Finished enables it.
    // Other add-ons and states are ignored.
    if (addon != AddOn::Armour || (state != AddOnState::Started && state != AddOnState::Finished)) return;
    m_inGameUIHandler->SetButtonState(InGameButton::kInGameButtonNitro, state == AddOnState::Finished);
}

void InGameUIController::HealthSystemNotification(const SaveTable& info) {
    // Health arrives as a percentage, so 75 becomes a bar level of 0.75.
    m_inGameUIHandler->m_healthBar->SetHealthLevel(info[kHealthSystemNotificationKey].ToFloat() * 0.01f);
}

void InGameUIController::CheckPointNotification(const SaveTable& info) {
    const auto state = info[kCheckPointState].AsEnum<CheckPointState>();
    // Progress events only move the clock. Any other state is taken as the end of the level and
    // starts the closing routine.
    if (state == CheckPointState::kCheckPointInProgress)
        return SetRemainingTime(info[kCheckPointRemainingTime].ToInt());
    StartRoutine(EndCheckPointLevel(state));
}

Routine InGameUIController::EndCheckPointLevel(CheckPointState state) {
    log::Info("Show check point result screen");
    State().OnSessionFinished();
    JetSki::instance()->OnCrash();
    ReportCheckPoint();
    // Must come before the finishing banner is shown below, or it would clear that one too.
    HideAllInGameNotifications();
    Time::SetScale(kFinishSlowMotion);
    CBoatFollow::SetInCheckpointCinematicCameraMode(true);
    AdsInterface::SharedInstance().LoadInterstitial();

    // The status read here picks the banner, the camera and the delay, while the state from the
    // event goes to the result screen.
    const bool isSuccess = State().GetCurrentCheckpointStatus() == CheckPointState::kCheckPointSuccess;
    m_uiNotification->DisplayGameEventNotification(
        GameEventType::OnCheckPointFinished, isSuccess ? "Check point finished" : "Time's up!", /*playFullAnime*/ true);
    // The camera mode above is switched on for both outcomes, the cinematic camera itself only
    // after a success.
    if (isSuccess) cBoatFollow->EnableCinematicCameraCheckpoint();

    // A success is held for 2 seconds and a failure for 1.
    const float delay = isSuccess ? 2 : 1;
    co_await WaitSeconds(delay);
    // Normal speed returns before the result screen opens, so the slow motion does not carry over
    // into it.
    Time::SetScale(1);
    CheckPointResultMenuHandler::Instance()->ShowResultScreen(state);
}

}  // namespace wb::game
