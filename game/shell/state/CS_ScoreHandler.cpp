/*
 * Turns distance, coins and bonus points into the score of the running race and keeps the lifetime
 * totals. Pickups only change the session record; on each tick the scheduler compares it with the
 * record of the tick before, adds the difference to the score and raises an update. At the finish
 * a new best is written to the preferences and the session is then added to the totals. The totals
 * live in members, which Init fills from the table and Serialize copies back.
 */
#include "game/shell/state/CS_ScoreHandler.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/storage/Preferences.h"
#include "game/race/session/GameController.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {

using namespace ControlSystemConstants;

void CS_ScoreHandler::Init() {
    m_scoreHistory = LoadOwnFile("ScoreHistory2.txt");
    // From here on the members hold the live values, and the table falls behind until Serialize
    // runs.
    m_currentLevelNumber = GetScoreSystemParameterValueAsInt(kScoreSystemCurrentLevel);
    m_totalStars = GetScoreSystemParameterValueAsInt(kScoreSystemTotalStars);
    m_cumulativeScore = {
        .TotalDistanceCovered = GetScoreSystemParameterValueAsFloat(kScoreSystemTotalDistance),
        .TotalCoinsCollected = GetScoreSystemParameterValueAsInt(kScoreSystemTotalCoins),
        .TotalGemsCollected = GetScoreSystemParameterValueAsInt(kScoreSystemTotalGems),
        .SessionCount = GetScoreSystemParameterValueAsInt(kScoreSystemSessionCount),
        .MaxDistanceCoveredInSingleRun = GetScoreSystemParameterValueAsFloat(kScoreSystemMaxDistanceInSingleRun),
        .MaxCoinsInSingleRun = GetScoreSystemParameterValueAsInt(kScoreSystemMaxCoinsInSingleRun),
        .MaxGemsInSingleRun = GetScoreSystemParameterValueAsInt(kScoreSystemMaxGemsInSingleRun),
        .MaxScoreInSingleRun = GetScoreSystemParameterValueAsFloat(kScoreSystemMaxScoreInSingleRun),
    };
    ResetAfterSession();
}

void CS_ScoreHandler::Validate(const SaveTable& table) const {
    RequireInts(table, {kScoreSystemCurrentLevel, kScoreSystemTotalStars, kScoreSystemTotalCoins, kScoreSystemTotalGems,
                        kScoreSystemSessionCount, kScoreSystemMaxCoinsInSingleRun, kScoreSystemMaxGemsInSingleRun});
    RequireFloats(table,
                  {kScoreSystemTotalDistance, kScoreSystemMaxDistanceInSingleRun, kScoreSystemMaxScoreInSingleRun});
}

bool CS_ScoreHandler::Serialize() {
    // The live members go back into the table first, or the file would get the old values again. A
    // total added to Init needs its line here too, else its changes are lost at the next load.
    SetScoreSystemParameter(kScoreSystemTotalDistance, m_cumulativeScore.TotalDistanceCovered);
    SetScoreSystemParameter(kScoreSystemTotalCoins, m_cumulativeScore.TotalCoinsCollected);
    SetScoreSystemParameter(kScoreSystemTotalGems, m_cumulativeScore.TotalGemsCollected);
    SetScoreSystemParameter(kScoreSystemSessionCount, m_cumulativeScore.SessionCount);
    SetScoreSystemParameter(kScoreSystemMaxDistanceInSingleRun, m_cumulativeScore.MaxDistanceCoveredInSingleRun);
    SetScoreSystemParameter(kScoreSystemMaxCoinsInSingleRun, m_cumulativeScore.MaxCoinsInSingleRun);
    SetScoreSystemParameter(kScoreSystemMaxGemsInSingleRun, m_cumulativeScore.MaxGemsInSingleRun);
    SetScoreSystemParameter(kScoreSystemMaxScoreInSingleRun, m_cumulativeScore.MaxScoreInSingleRun);
    SetScoreSystemParameter(kScoreSystemCurrentLevel, m_currentLevelNumber);
    SetScoreSystemParameter(kScoreSystemTotalStars, m_totalStars);
    return Store(FilePath(), m_scoreHistory);
}

void CS_ScoreHandler::OnEnabled() {
    CS_AddOnHandler::OnAddonUpdate.Add(this, &CS_ScoreHandler::AddonNotification);
}

void CS_ScoreHandler::OnDisabled() {
    // Undoes OnEnabled with the same object and method, so the event no longer calls a handler
    // that is disabled.
    CS_AddOnHandler::OnAddonUpdate.Remove(this, &CS_ScoreHandler::AddonNotification);
}

void CS_ScoreHandler::AddonNotification(AddOn type, AddOnState state) {
    // Any state other than Started ends the doubling. Other add-ons leave the multiplier alone.
    if (type == AddOn::ScoreMultiplier) m_coinMultiplier = state == AddOnState::Started ? 2 : 1;
}

void CS_ScoreHandler::ResetAfterSession() {
    m_currentSessionScore = {};
    // Both records must be cleared together. If this one still held 500 metres while the new race
    // stood at 0, the next tick would take 500 off the score.
    m_scoreAtLastTick = {};
    m_coinMultiplier = 1;
    m_isHighScoreNotifiedInThisSession = false;
}

void CS_ScoreHandler::OnSessionFinished() {
    // The add-on may still be running at the finish; coins credited from now on count once.
    m_coinMultiplier = 1;
    // Must come before the totals take in this session, because the comparison needs the best
    // score of the earlier races. The session record itself is left as it is.
    SaveHighScoreSession();
    m_cumulativeScore.AddSessionToCumulativeScore(m_currentSessionScore);
}

void CS_ScoreHandler::Scheduler(float displacedAmount, float) {
    m_currentSessionScore.DistanceCovered += displacedAmount;
    // Needs the record of the last tick, so it runs before that record is replaced below.
    CalculateScore();

    // Both are references, not copies: the differences have to be taken before m_scoreAtLastTick
    // is overwritten.
    const SessionScore& now = m_currentSessionScore;
    const SessionScore& last = m_scoreAtLastTick;
    NotifyScoreUpdate(ScoreUpdateType::kScoreUpdateTypeNormal,
                      {{kScoreSystemSessionScore, now.Score},
                       {kScoreSystemSessionScoreLastFrame, now.Score - last.Score},
                       {kScoreSystemSessionCoins, now.CoinsCollected},
                       {kScoreSystemSessionCoinsLastFrame, now.CoinsCollected - last.CoinsCollected},
                       {kScoreSystemSessionDistance, now.DistanceCovered},
                       {kScoreSystemSessionDistanceLastFrame, now.DistanceCovered - last.DistanceCovered}});
    // Closes the tick. Whatever is collected after this point shows up as the difference of the
    // next one.
    m_scoreAtLastTick = m_currentSessionScore;
    CheckAndNotifyHighScore();
}

void CS_ScoreHandler::CalculateScore() {
    // Only what came in since the last tick is added, so nothing counts twice. With the multiplier
    // at 1, 3.5 metres, 2 coins and a bonus of 10 add 15.5.
    const float metres = m_currentSessionScore.DistanceCovered - m_scoreAtLastTick.DistanceCovered;
    const int coins = m_currentSessionScore.CoinsCollected - m_scoreAtLastTick.CoinsCollected;
    const int bonus = m_currentSessionScore.Bonus - m_scoreAtLastTick.Bonus;
    m_currentSessionScore.Score += (metres + static_cast<float>(coins * m_coinMultiplier)) + static_cast<float>(bonus);
}

void CS_ScoreHandler::CheckAndNotifyHighScore() {
    // The very first race has no earlier score to beat, so it gets no high-score notice.
    const bool isFirstRunEver = m_cumulativeScore.SessionCount == 0;
    if (m_isHighScoreNotifiedInThisSession || isFirstRunEver) return;
    // An equal score is not a record. The best score stays that of earlier races until the finish,
    // so it is a fixed mark during the race.
    if (m_currentSessionScore.Score <= m_cumulativeScore.MaxScoreInSingleRun) return;
    // From here on the check returns early, which limits the notice to one per race.
    m_isHighScoreNotifiedInThisSession = true;
    NotifyScoreUpdate(ScoreUpdateType::kScoreUpdateTypeHighScore, {});
}

void CS_ScoreHandler::SaveHighScoreSession() const {
    // Unlike the notice, this has no exception for the first race: any score above the stored best
    // is saved.
    if (m_currentSessionScore.Score <= m_cumulativeScore.MaxScoreInSingleRun) return;
    const GameController* race = Object::FindComponent<GameController>();
    storage::prefs::SetFloat("HighScore", m_currentSessionScore.Score);
    // Without a GameController in the scene the duration is saved as 0.
    storage::prefs::SetFloat("Duration", race ? race->GetSessionTime() : 0);
    storage::prefs::SetInt("Levelno", m_currentLevelNumber);
    storage::prefs::SetFloat("Distance", m_currentSessionScore.DistanceCovered);
    storage::prefs::SetInt("Coins", m_currentSessionScore.CoinsCollected);
    storage::prefs::SetInt("Bonus", m_currentSessionScore.Bonus);
}

void CS_ScoreHandler::UpdateCurrentLevel() {
    ControlSystem& controlSystem = ControlSystem::SharedInstance();
    if (!controlSystem.HasFinishedAllCurrentObjectives()) return;
    // Clamping before adding one keeps the level between 1 and kMaxLevel: a level at kMaxLevel
    // stays there, and a negative one becomes 1.
    m_currentLevelNumber = std::clamp(m_currentLevelNumber, 0, kMaxLevel - 1) + 1;
    // Also reached at the highest level, where the number no longer changes.
    controlSystem.AddNextObjectives();
}

void CS_ScoreHandler::NotifyScoreUpdate(ScoreUpdateType type, const SaveTable& userInfo) const {
    OnScoreSystemUpdate.Raise(type, userInfo);
}

int CS_ScoreHandler::GetScoreSystemParameterValueAsInt(std::string_view paramName) const {
    return m_scoreHistory[paramName].ToInt();
}

float CS_ScoreHandler::GetScoreSystemParameterValueAsFloat(std::string_view paramName) const {
    return m_scoreHistory[paramName].ToFloat();
}

void CS_ScoreHandler::SetScoreSystemParameter(std::string_view paramName, SaveValue paramValue) {
    // Changes the table only. For the keys that Serialize fills, the live member replaces this
    // value at the next save.
    m_scoreHistory.Set(paramName, std::move(paramValue));
}

}  // namespace wb::game
