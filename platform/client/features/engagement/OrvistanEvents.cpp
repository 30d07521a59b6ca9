#include "platform/client/features/engagement/OrvistanEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/engagement/client/events/OVEventsManager.h"
#include "platform/engagement/client/statistics/GameLearningDataManager.h"

namespace wb::platform {
namespace {

using json::Value;

std::string ShortName(const std::string& inGameName) {
    return text::Split(text::Replace(inGameName, " ", "_"), '.').back();
}

}  // namespace

void IVelquinRALLSDKOrvistanEvents::OnVisitTournamentsScreen(const std::string& inGameName) {
    if (!inGameName.empty()) CustomEvent("Tournament_" + ShortName(inGameName) + "_Screen");
    CustomEvent("visit_trn_screen");
}

void IVelquinRALLSDKOrvistanEvents::OnVisitChallengeScreen(const std::string& inGameName) {
    CustomEvent(inGameName.empty() ? "Challenges_Screen" : "Challenges_" + ShortName(inGameName) + "_Screen");
    CustomEvent("visit_challenge_screen");
}

void IVelquinRALLSDKOrvistanEvents::SendDOB(const std::string& inTimeStamp, DateTime inCurrentDateTime) {
    const auto seconds = text::ParseInt64(inTimeStamp);
    // A moment outside the calendar has no date to send.
    if (!seconds || DateTime::FromUnixSeconds(static_cast<double>(*seconds)).ToUnixSeconds() != *seconds) return;
    SendDOB(LocalTime(*seconds), inCurrentDateTime);
}

void IVelquinRALLSDKOrvistanEvents::SendDOB(DateTime inDateTime, DateTime inCurrentDateTime) {
    if ((inCurrentDateTime - inDateTime).TotalDays() > 10) Detail("dob", inDateTime.ToString("dd-MMM-yy"));
}

void IVelquinRALLSDKOrvistanEvents::SendGender(Gender inGender) {
    if (inGender != Gender::eNone) Detail("gender", static_cast<int>(inGender));
}

void IVelquinRALLSDKOrvistanEvents::SendFriendsAndLikeCount(int inLikeCount, int inFriendsCount) {
    UserEvent(Value::Object({{"frnds", inFriendsCount}, {"likes", inLikeCount}}));
}

void IVelquinRALLSDKOrvistanEvents::SentUserBalanceCount(double inToken, double inCashDeposit, double inCashWinning,
                                                         double inCashBaonus) {
    UserEvent(Value::Object(
        {{"cash_d", inCashDeposit}, {"cash_w", inCashWinning}, {"token", inToken}, {"cash_b", inCashBaonus}}));
}

void IVelquinRALLSDKOrvistanEvents::SendLastPlayedTournament(const std::string& inGameId,
                                                             const std::string& inTournamentId) {
    if (!inGameId.empty() && !inTournamentId.empty()) Detail("last_trn", inGameId + "_" + inTournamentId);
}

void IVelquinRALLSDKOrvistanEvents::SendLastPlayedChallenge(const std::string& inGameId,
                                                            const std::string& inChallengeTemplateId,
                                                            const std::string& /*inRoomId*/) {
    if (!inGameId.empty() && !inChallengeTemplateId.empty())
        Detail("last_chlng", inGameId + "_" + inChallengeTemplateId);
}

void IVelquinRALLSDKOrvistanEvents::AveragePositionInTournament(double inRank) {
    Track("avg_pos_trn", inRank);
    PostActivities();
}

void IVelquinRALLSDKOrvistanEvents::Detail(const std::string& inKey, Value inValue) {
    UserEvent(Value::Object({{inKey, std::move(inValue)}}));
}

void IVelquinRALLSDKOrvistanEvents::Text(const std::string& inKey, const std::string& inValue) {
    if (!inValue.empty()) Detail(inKey, inValue);
}

void IVelquinRALLSDKOrvistanEvents::Increment(const std::string& inKey, Value inAmount) {
    IncrementalUserEvent(Value::Object({{inKey, std::move(inAmount)}}));
}

void IVelquinRALLSDKOrvistanEvents::Feedback(CampaignStep inStep, std::string_view inCampaignId) {
    if (const auto id = text::ParseInt(inCampaignId)) CampaignEvent(inStep, *id);
}

void IVelquinRALLSDKOrvistanEvents::TrackWhole(const std::string& inKey, double inValue) {
    Track(inKey, std::clamp<double>(std::trunc(inValue), 0, std::numeric_limits<std::uint32_t>::max()));
}

void IVelquinRALLSDKOrvistanEvents::EntryFee(const std::string& inActivity, const std::string& inTotal,
                                             double inAmount) {
    Track(inActivity, inAmount);
    PostActivities();
    Increment(inTotal, inAmount);
}

void VelquinRALLSDKOrvistanEvents::UserEvent(const Value& inDetails) {
    OVEventsManager::Instance().SendUserEvent({.details = inDetails});
}

void VelquinRALLSDKOrvistanEvents::IncrementalUserEvent(const Value& inDetails) {
    OVEventsManager::Instance().SendUserIncrementalEvent({.details = inDetails});
}

void VelquinRALLSDKOrvistanEvents::CustomEvent(const std::string& inName) {
    OVEventsManager::Instance().SendEvent({.eventName = inName});
}

void VelquinRALLSDKOrvistanEvents::CampaignEvent(CampaignStep inStep, int inCampaignId) {
    OVEventsManager& events = OVEventsManager::Instance();
    switch (inStep) {
        case CampaignStep::eReached: events.OVReached(inCampaignId); break;
        case CampaignStep::eViewed: events.OVViewed(inCampaignId); break;
        case CampaignStep::eConverted: events.OVConverted(inCampaignId); break;
    }
}

void VelquinRALLSDKOrvistanEvents::Track(const std::string& inKey, double inValue) {
    GameLearningDataManager& statistics = GameLearningDataManager::Instance();
    statistics.SetCustomActivityReportingAlgorithm(inKey, eAlgorithm::eTotalAverage);
    statistics.TrackCustomGameActivity(inKey, inValue);
}

void VelquinRALLSDKOrvistanEvents::PostActivities() {
    GameLearningDataManager::Instance().PostGameActivityDetails();
}

void VelquinRALLSDKOrvistanEvents::LaunchComplete() {
    OVEventsManager::Instance().GameLaunchComplete();
}

void VelquinRALLSDKOrvistanEvents::RegisterPushToken(const std::string& inToken) {
    OVEventsManager::Instance().RegisterRemoteNotificationsWithDeviceToken(inToken);
}

}  // namespace wb::platform
