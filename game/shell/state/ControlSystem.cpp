/*
 * Builds the progression handlers on one object that outlives scene changes, then drives them
 * through a race. Metres pile up in a running total, and after a frame the part not yet handed out
 * goes to the handlers once per interval. Collisions skip that tick and reach the handlers at
 * once. What the score and objectives handlers report comes back through their events and is
 * passed on to listeners as control-system notifications. A race calls start, finish and reset in
 * that order, and the game mode must stay the same throughout, because it is read afresh at each
 * step to choose the handlers.
 */
#include "game/shell/state/ControlSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/text/Format.h"
#include "game/legacy/ChallengeFriendManager.h"
#include "game/race/Tags.h"

namespace wb::game {

using namespace ControlSystemConstants;
using enum ControlSystemNotificationType;

namespace {

constexpr char kJetskiSelectedKey[] = "JetskiSelected";
constexpr char kSteerSensitivityKey[] = "SteerSensitivity";
constexpr char kHasFetchedChallengeDataKey[] = "HasFetchedChallengeData";

// Set by the first instance in OnCreated. SharedInstance looks here, and a later instance finds it
// taken and removes itself.
Handle<ControlSystem> m_globalRef;

ControlSystemNotificationType NotificationFor(ScoreUpdateType type) {
    switch (type) {
        case ScoreUpdateType::kScoreUpdateTypeNormal: return kCSNScoreUpdate;
        case ScoreUpdateType::kScoreUpdateTypeHighScore: return kCSNHighScore;
        case ScoreUpdateType::kScoreUpdateTypeTotalCoinsChanged: return kCSNCoinSpent;
        case ScoreUpdateType::kScoreUpdateTypeTotalGemsChanged: return kCSNGemsSpent;
        case ScoreUpdateType::kScoreUpdateTypeLevelup: return kCSNLevelup;
    }
    // Reached by a value that matches no case. OnScoringUpdate still raises the event, with
    // kCSNReserved as its type.
    log::Warning("Invalid score notification.");
    return kCSNReserved;
}

}  // namespace

WB_REGISTER_COMPONENT(ControlSystem);

ControlSystem& ControlSystem::SharedInstance() {
    return FindOrCreate(m_globalRef, "ControlSystem");
}

void ControlSystem::Configure(Fields& field) {
    // This interval is both the wait between ticks and the time reported to the handlers, so
    // changing it alters the two together. At 0.25 there are at most about four ticks a second.
    field("m_schedulerTimeInterval", m_schedulerTimeInterval);
    field("m_sensitivityMinLimit", m_sensitivityMinLimit);
}

// The handler becomes a component of the same object, and its Init runs straight after it is
// added, before the caller has stored the pointer. Code reached from Init must therefore not rely
// on the matching handle being filled.
template <class Handler, class... Args>
Handler* ControlSystem::AddHandler(Args... args) {
    Handler& handler = Owner().Add<Handler>();
    handler.Init(args...);
    return &handler;
}

void ControlSystem::OnCreated() {
    // The scheduler runs only during a race.
    SetEnabled(false);
    // A duplicate leaves before it adds handlers or subscribes, otherwise each report would be
    // passed on twice.
    if (m_globalRef && m_globalRef != this) return Owner().DestroyNow();
    m_globalRef = this;
    Owner().KeepAcrossScenes();

    // A stored index outside the range is pulled to the nearest end: -1 gives 0.
    m_jetskiSelected = std::clamp(storage::prefs::GetInt(kJetskiSelectedKey), 0, kJetSkiCount - 1);
    // Going through the setter also writes the clamped value back, so a bad stored number is
    // replaced at start-up.
    SetSteerSensitivity(storage::prefs::GetFloat(kSteerSensitivityKey, m_minSteerSensitivity));

    m_upgradeHandler = AddHandler<CS_UpgradeHandler>();
    m_powerupHandler = AddHandler<CS_PowerupHandler>();
    m_healthHandler = AddHandler<CS_HealthHandler>();
    m_scoreHandler = AddHandler<CS_ScoreHandler>();
    // Subscribed after Init, so what the score handler raises during its own Init is not passed
    // on.
    CS_ScoreHandler::OnScoreSystemUpdate.Add(this, &ControlSystem::OnScoringUpdate);
    m_storeHandler = AddHandler<CS_StoreHandler>();
    m_objectivesHandler = AddHandler<CS_ObjectivesHandler>();
    CS_ObjectivesHandler::OnFinishingObjective.Add(this, &ControlSystem::OnFinishingObjective);
    m_buyCoinsHandler = AddHandler<CS_BuyCoinsHandler>();
    m_buyGemsHandler = AddHandler<CS_BuyGemsHandler>();
    m_addonHandler = AddHandler<CS_AddOnHandler>();
    m_checkPointHandler = AddHandler<CS_CheckPointHandler>();
    // The level comes from the score handler, so this line and the next must stay below its
    // creation.
    m_objectivesHandler->LoadNewObjectives(CurrentLevelNumber());
    m_leveUpMultiplierHandler = AddHandler<CS_LeveUpMultiplierHandler>(CurrentLevelNumber());
}

void ControlSystem::OnForeground() {
    storage::prefs::SetInt(kHasFetchedChallengeDataKey, 0);
    ChallengeFriendManager::SharedInstance().CheckForAcceptChallanges(false);
}

void ControlSystem::OnQuit() {
    Serialize();
    storage::prefs::SetInt(kHasFetchedChallengeDataKey, 0);
}

bool ControlSystem::Serialize() {
    // The two pack handlers and the level-up multiplier are not in this list. A new handler with
    // progress to save has to be added here.
    const std::initializer_list<CS_ComponentBaseClass*> handlers{m_upgradeHandler, m_powerupHandler,    m_healthHandler,
                                                                 m_scoreHandler,   m_objectivesHandler, m_storeHandler,
                                                                 m_addonHandler,   m_checkPointHandler};
    // One change, so that a kill between two files cannot leave coins spent on an item that is not owned.
    storage::Change save;
    bool allTaken = true;
    // Serialize stands before allTaken so that an earlier failure does not short-circuit it: if
    // the second of the eight fails, the other six are still written and the result is false. An
    // empty handle counts as a failure.
    for (CS_ComponentBaseClass* handler : handlers) allTaken = handler && handler->Serialize() && allTaken;
    // Commit comes first in the expression, so it runs even when a handler has failed.
    return save.Commit() && allTaken;
}

// The index is stored as given; the clamp is applied when it is read at the next start, so callers
// must pass a valid one.
void ControlSystem::SetJetskiIndex(int index) {
    m_jetskiSelected = index;
    storage::prefs::SetInt(kJetskiSelectedKey, index);
}

int ControlSystem::ResolveJetSki(int jetskiIndex) {
    return jetskiIndex == kSelectedJetSki ? SharedInstance().JetskiIndex() : jetskiIndex;
}

void ControlSystem::SetSteerSensitivity(float sensitivity) {
    // With limits of 1 and 2, a request for 3 is held and stored as 2.
    m_steerSensitivity = std::clamp(sensitivity, m_minSteerSensitivity, m_maxSteerSensitivity);
    storage::prefs::SetFloat(kSteerSensitivityKey, m_steerSensitivity);
}

void ControlSystem::OnSessionStart() {
    SetEnabled(true);
    m_isSessionPaused = false;
    // Both figures must be reset together. Were the last total left at 500 while this one is 0,
    // the first tick would report -500 metres.
    m_totalDisplacementInSession = 0;
    m_displacementInLastUpdate = 0;

    m_powerupHandler->OnSessionStart();
    m_healthHandler->OnSessionStart();
    if (IsEndless()) m_objectivesHandler->OnSessionStart();
    if (IsCheckPoint()) {
        m_checkPointHandler->OnSessionStart();
        // The score handler is not ticked in this mode, so the coin count is announced by hand,
        // here and after each coin pick-up.
        NotifyCoinUpdateInCheckPointMode();
    }
}

void ControlSystem::OnSessionFinished() {
    SetEnabled(false);
    m_isSessionPaused = false;

    m_scoreHandler->OnSessionFinished();
    if (IsEndless()) m_objectivesHandler->OnSessionFinished();
    m_addonHandler->OnSessionFinished();
    m_powerupHandler->OnSessionFinished();
    // The run's coins, gems and stars are banked now, not at the next pause or quit, which a killed process never has.
    Serialize();
}

void ControlSystem::ResetAfterSession() {
    m_scoreHandler->ResetAfterSession();
    if (IsEndless()) m_objectivesHandler->ResetAfterSession();
}

void ControlSystem::OnAfterFrame() {
    if (m_isSessionPaused) return;
    const auto t = static_cast<float>(Time::Now());
    // With an interval of 0.25 and a last tick at 10.00, a frame at 10.20 is skipped and one at
    // 10.26 ticks; the next tick is then due from 10.51.
    if (t - m_lastUpdateAt < m_schedulerTimeInterval) return;
    m_lastUpdateAt = t;
    // A total of 130 against 118 at the last tick gives 12 metres. Distance added during skipped
    // or paused frames stays in the total and goes out with the next tick.
    const float metres = m_totalDisplacementInSession - m_displacementInLastUpdate;
    m_displacementInLastUpdate = m_totalDisplacementInSession;

    // A tick always counts as one interval, however late its frame came.
    m_powerupHandler->Scheduler(metres, m_schedulerTimeInterval);
    if (IsCheckPoint()) {
        m_checkPointHandler->Scheduler(metres, m_schedulerTimeInterval);
    } else {
        m_scoreHandler->Scheduler(metres, m_schedulerTimeInterval);
    }
}

void ControlSystem::UpdatePlayerDisplacement(float newDisplacement) {
    // A value that is no number would reach the lifetime totals and spoil their file.
    if (std::isfinite(newDisplacement)) m_totalDisplacementInSession += newDisplacement;
}

void ControlSystem::OnCollision(const Object& otherObject, bool isArmourOn) {
    const std::string& tag = otherObject.Tag();
    switch (otherObject.Layer()) {
        case Tags::cObstacleLayer: OnObstacle(tag, isArmourOn); break;
        case Tags::cAddonLayer:
            UseAddon(tag);
            // Raised after UseAddon, so that the count is read once the pick-up has been applied.
            if (IsCheckPoint() && tag == kMegaCoins) NotifyCoinUpdateInCheckPointMode();
            break;
        case Tags::cCollectableLayer: OnCollectable(tag); break;
        default: break;
    }
}

// Armour spares the health and leaves the objectives flag alone, but the add-on handler hears of
// the hit either way.
void ControlSystem::OnObstacle(std::string_view tag, bool isArmourOn) {
    if (!isArmourOn) {
        m_healthHandler->TakeDamage(tag);
        m_objectivesHandler->m_nonOneShotCollisionResetCondition = true;
    }
    m_addonHandler->OnCollidingWithProps();
}

void ControlSystem::OnCollectable(std::string_view tag) {
    if (tag == Tags::cCoin) {
        m_scoreHandler->OnCollectingCoin();
        if (IsCheckPoint()) NotifyCoinUpdateInCheckPointMode();
    } else if (tag == Tags::cGem) {
        // A gem goes straight to the lifetime balance, from 7 to 8 for instance, while a coin is
        // handed to the score handler.
        SetTotalGems(GetTotalGemsInLifetime() + 1);
    }
}

// Pick-up tags arrive here as add-on names, so the two must be spelled alike. The invalid check
// comes first, which keeps unknown names away from the handler's lookups.
void ControlSystem::UseAddon(std::string_view addonName) {
    const AddOn addon = CS_AddOnHandler::GetAddonEnumForString(addonName);
    if (addon == AddOn::Invalid) return log::Error("'{}' names no add-on", addonName);
    if (addon == AddOn::Armour) return;

    if (m_addonHandler->GetTypeOfAddon(addonName) == AddOnType::Consumable) {
        m_addonHandler->UseConsumableAddon(addon);
    } else {
        m_addonHandler->UseOtherPowerups(addonName);
    }
}

// The table is passed by reference and may be a temporary, so a listener that needs it later must
// copy it.
void ControlSystem::Notify(ControlSystemNotificationType type, const SaveTable& userInfo) const {
    OnControlSystemUpdate.Raise(type, userInfo);
}

// Only the coin count carries information. The other five keys are zero fillers, so a listener for
// score updates still finds them in the table.
void ControlSystem::NotifyCoinUpdateInCheckPointMode() const {
    Notify(kCSNScoreUpdate, {{kScoreSystemSessionScore, 0},
                             {kScoreSystemSessionScoreLastFrame, 0},
                             {kScoreSystemSessionCoins, GetSessionCoins()},
                             {kScoreSystemSessionCoinsLastFrame, 0},
                             {kScoreSystemSessionDistance, 0},
                             {kScoreSystemSessionDistanceLastFrame, 0}});
}

void ControlSystem::OnScoringUpdate(ScoreUpdateType type, const SaveTable& userInfo) {
    // The next objectives are added before listeners hear of the level-up, so one that reads the
    // list in response sees the result.
    if (type == ScoreUpdateType::kScoreUpdateTypeLevelup) AddNextObjectives();
    Notify(NotificationFor(type), userInfo);
}

void ControlSystem::OnFinishingObjective(const SaveTable& userInfo) {
    // The stars are added before the notification: with 10 held and an objective worth 3,
    // listeners already read 13.
    m_scoreHandler->SetTotalStars(GetTotalStars() + userInfo[kObjectiveStars].ToInt());
    Notify(kCSNObjectiveFinished, userInfo);
}

std::int64_t ControlSystem::GetSessionScore() const {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::llrint(m_scoreHandler->CurrentSessionScore().Score);
}

int ControlSystem::GetSessionDistanceCovered() const {
    return text::RoundToInt(m_scoreHandler->CurrentSessionScore().DistanceCovered);
}

std::int64_t ControlSystem::GetHighestScoreInLifetime() const {
    return std::llrint(m_scoreHandler->CumulativeScore().MaxScoreInSingleRun);
}

int ControlSystem::GetLongestRunInLifetime() const {
    return text::RoundToInt(m_scoreHandler->CumulativeScore().MaxDistanceCoveredInSingleRun);
}

int ControlSystem::GetTotalDistanceCoveredInLifetime() const {
    return text::RoundToInt(m_scoreHandler->CumulativeScore().TotalDistanceCovered);
}

}  // namespace wb::game
