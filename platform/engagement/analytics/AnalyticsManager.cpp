/*
 * Turns what happens in the app into named events and hands them to the two adapters,
 * LocalyticsManager and SingularManager. Constructing the manager subscribes it to the end-of-game
 * event, and a finished game then comes back through OnGameEnded, which picks a reason and reports
 * it only while a tournament is active. The helpers at the top return empty text where they have
 * no name to give. Their callers then drop the event, leave out the attribute or let the
 * Localytics adapter fill in "NA".
 */
#include "platform/engagement/analytics/AnalyticsManager.h"

#include <array>

#include "engine/log/Log.h"
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/social/ChatRecords.h"
#include "platform/device/NotificationSchedulers.h"
#include "platform/engagement/analytics/LocalyticsManager.h"
#include "platform/engagement/analytics/SingularManager.h"

namespace wb::platform {
namespace {

// Types count from 1 and the array from 0, so type 1 gives "TournamentBegin" and type 11
// "ChallengeBattleZone". Type 0 or 12 lies outside the range and is sent as its number. The order
// of the names is the mapping, so a new name belongs at the end.
std::string NotificationTypeName(const std::string& inExtraData) {
    constexpr std::array kNames{"TournamentBegin", "AddFriend",          "AcceptFriend",
                                "LikeFriend",      "ReferredFriend",     "TournamentProgress",
                                "ChallengeResult", "VersionSpecific",    "ChallengePairing",
                                "P2PChat",         "ChallengeBattleZone"};
    const auto extra = json::TryDeserialize<NotificationExtraData>(inExtraData);
    // Extra data that cannot be parsed gives empty text, which is not the same as an unknown type,
    // whose number is kept.
    if (!extra) return {};
    const int type = static_cast<int>(extra->NotificationType());
    return type >= 1 && type <= std::ssize(kNames) ? kNames[type - 1] : std::to_string(type);
}

std::string ChatTypeName(ChatRoomType inType) {
    switch (inType) {
        case ChatRoomType::ePersonalChatRoom: return "personal";
        case ChatRoomType::eGlobalChatRoom: return "global";
        case ChatRoomType::eTournamentChatRoom: return "tournament";
        default: return {};
    }
}

std::string EndReason(GameOverState inState) {
    switch (inState) {
        case GameOverState::eLivesLost: return "lives_exhausted";
        case GameOverState::ePauseTimeOut: return "timed_out_pausemenu";
        case GameOverState::eSessionTimeOut: return "out_of_time";
        case GameOverState::eExit: return "exit_game_pausemenu";
    }
    // Reached only by a value outside the four states. OnGameEnded takes the empty text as a sign
    // to send nothing.
    return {};
}

}  // namespace

AnalyticsManager& AnalyticsManager::SharedInstance() {
    static RunLocal<AnalyticsManager> sGlobalRef;
    return *sGlobalRef;
}

// The adapters are fetched for the effect alone. LocalyticsManager starts its session when it is
// created, so asking for it here opens the session without waiting for the first event.
AnalyticsManager::AnalyticsManager() {
    KSGameEventManager::SharedInstance().EventGameEnded.Add(this, &AnalyticsManager::OnGameEnded);
    LocalyticsManager::SharedInstance();
    SingularManager::SharedInstance();
}

// The adapter puts "New " before the name, so "Games Played" is tagged as "New Games Played".
void AnalyticsManager::TriggerLocalyticsEvent(const std::string& inEventName, Attributes inAttributeDict) {
    LocalyticsManager::SharedInstance().SendEvent(inEventName, std::move(inAttributeDict));
}

void AnalyticsManager::TriggerSingularSDKEvent(const std::string& inEventName, const json::Value& inEventArgs) {
    SingularManager::SharedInstance().SendEvent(inEventName, inEventArgs);
    log::Info("SingularSDK event triggered{}", inEventName);
}

void AnalyticsManager::OnGameEnded(GameOverState inState, double /*inTime*/) {
    const VelquinRallSDKManager& manager = VelquinRallSDKManager::Instance();
    const TournamentBasicDetails* tournament = manager.Contest().ActiveTournament();
    // Games outside a tournament are not reported.
    if (!tournament) return;
    // A tournament with no time left overrides the state of the game. With zero or less remaining,
    // even eLivesLost is reported as "tournament_ended_midgame"; with one second left it is
    // "lives_exhausted".
    const bool hasEnded = tournament->GetRemainingTime(manager.CurrentTime()) <= TimeSpan();
    const std::string reason = hasEnded ? "tournament_ended_midgame" : EndReason(inState);
    if (!reason.empty()) TriggerGamesPlayed(reason);
}

void AnalyticsManager::TriggerGamesPlayed(const std::string& inReason) {
    TriggerLocalyticsEvent("Games Played", {{"game_end_reason", inReason}});
}

void AnalyticsManager::TriggerRegistrationEvent(const std::string& inStep) {
    TriggerLocalyticsEvent("Registration", {{"step", inStep}});
}

void AnalyticsManager::TriggerInvalidOTP(const std::string& inProblem) {
    TriggerLocalyticsEvent("Invalid OTP", {{"Invalid_OTP", inProblem}});
}

void AnalyticsManager::TriggerButtonTapEvent(const std::string& inButton) {
    TriggerLocalyticsEvent("Button Taps", {{"buttons", inButton}});
}

void AnalyticsManager::TriggerTournamentStepEvent(const std::string& inStep) {
    TriggerLocalyticsEvent("Tournament", {{"steps", inStep}});
}

void AnalyticsManager::TriggerProfileDataSubmit(Gender inGender, DateTime inDOB, const std::string& inState,
                                                const std::string& inCity, DateTime inServerCurrentTime) {
    // Both eNone and eOthers end up as "other", so a gender that was not given cannot be told
    // apart in this event.
    const char* gender = inGender == Gender::eMale ? "male" : inGender == Gender::eFemale ? "female" : "other";
    TriggerLocalyticsEvent("Profile Data", {{"user_gender", gender},
                                            {"age", std::to_string(inServerCurrentTime.Year() - inDOB.Year())},
                                            {"province", inCity},
                                            {"state", inState}});
}

void AnalyticsManager::TriggerImpressionEvent(const std::string& attributeName, const std::string& inValue) {
    TriggerLocalyticsEvent("Impression", {{attributeName, inValue}});
}

void AnalyticsManager::TriggerGivePermission(const std::string& inFrom, const std::string& inPermissionStatus) {
    TriggerLocalyticsEvent("give_permission", {{"give_permission_from", inFrom}, {"permission", inPermissionStatus}});
}

void AnalyticsManager::TriggerOnPushNotificationReceived(int inNotificationID, const std::string& inExtraData) {
    TriggerLocalyticsEvent("push_notification", {{"message_id", std::to_string(inNotificationID)},
                                                 {"notification_type", NotificationTypeName(inExtraData)}});
}

void AnalyticsManager::TriggerChatMessageSent(const std::string& inRoomId, ChatRoomType inRoomType) {
    Attributes attributes;
    // An unnamed room type leaves the key out altogether. If the empty text were stored, the
    // adapter would send it as "NA".
    if (const std::string type = ChatTypeName(inRoomType); !type.empty()) attributes["chat_type"] = type;
    attributes["room_id"] = inRoomId;
    TriggerLocalyticsEvent("chat_message", std::move(attributes));
}

void AnalyticsManager::TriggerOnCashIn(const std::string& inFromUI, int inAmount, const std::string& status) {
    TriggerLocalyticsEvent("cash_in_process",
                           {{"cash_in_from", inFromUI}, {"amount", std::to_string(inAmount)}, {"status", status}});
}

void AnalyticsManager::TriggerOnCashOut(const std::string& inFromUI, int inAmount, const std::string& status,
                                        const std::string& inKycStatus) {
    TriggerLocalyticsEvent(
        "cash_out_process",
        {{"cash_out_from", inFromUI}, {"amount", std::to_string(inAmount)}, {"status", status}, {"kyc", inKycStatus}});
}

// Passes the user's id to Singular as a JSON object with one key, while the other Singular events,
// defined in the header, go out with the default arguments.
void AnalyticsManager::TriggerSingularToDeltaDNAevent(const std::string& inUserId) {
    TriggerSingularSDKEvent("DeltaDNA", json::Value::Object({{"deltadna_user_id", inUserId}}));
}

}  // namespace wb::platform
