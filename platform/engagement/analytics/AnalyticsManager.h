/*
 * Gives callers one method for each event, so that the names the services see stay inside this
 * class. The methods form three groups: those that reach the Localytics adapter, inline ones that
 * send a fixed name to Singular, and ones with empty bodies. The two private static functions are
 * the only ways out to the adapters. OnGameEnded is different, as it is called through the
 * game-ended event and not by users of the class.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/native/Analytics.h"
#include "engine/text/DateTime.h"
#include "platform/engagement/analytics/KSGameEventManager.h"

namespace wb::platform {

// Declaring these is enough for the signatures below. An enum class declared without a type is int
// underneath, so it can be passed by value here, and its full definition must keep that type.
struct TournamentBasicDetails;
enum class ChatRoomType;
enum class Gender;

/// The one place where analytics and attribution events are named.
class AnalyticsManager : public Tracked {
public:
    using Attributes = native::AnalyticsClient::Attributes;

    static AnalyticsManager& SharedInstance();
    // Public, but use SharedInstance: each further instance subscribes to the end of games too and
    // would report the same game again.
    AnalyticsManager();

    // For the analytics service.
    void TriggerGamesPlayed(const std::string& inReason);
    void TriggerRegistrationEvent(const std::string& inStep);
    void TriggerInvalidOTP(const std::string& inProblem);
    void TriggerButtonTapEvent(const std::string& inButton);
    void TriggerTournamentStepEvent(const std::string& inStep);
    void TriggerProfileDataSubmit(Gender inGender, DateTime inDOB, const std::string& inState,
                                  const std::string& inCity, DateTime inServerCurrentTime);
    // The caller chooses the attribute's key here, not just its value.
    void TriggerImpressionEvent(const std::string& attributeName, const std::string& inValue);
    void TriggerGivePermission(const std::string& inFrom, const std::string& inPermissionStatus);
    /// The notification's type is "NA" when the extra data cannot be read.
    void TriggerOnPushNotificationReceived(int inNotificationID, const std::string& inExtraData);
    void TriggerChatMessageSent(const std::string& inRoomId, ChatRoomType inRoomType);
    void TriggerOnCashIn(const std::string& inFromUI, int inAmount, const std::string& status);
    void TriggerOnCashOut(const std::string& inFromUI, int inAmount, const std::string& status,
                          const std::string& inKycStatus);

    // For the attribution service.
    void TriggerRegistrationSuccessSingularEvent() { TriggerSingularSDKEvent("Registration Success"); }
    void TriggerInviteSentSingularEvent() { TriggerSingularSDKEvent("Sent Invite"); }
    void TriggerKycSuccessSingularEvent() { TriggerSingularSDKEvent("KYC Success"); }
    void TriggerGamesPlayedSingularEvent() { TriggerSingularSDKEvent("Games Played"); }
    void TriggerMadeWithdrawsSingularEvent() { TriggerSingularSDKEvent("Made Withdraws"); }
    void TriggerPlayedThreeTournamentsSingularEvent() { TriggerSingularSDKEvent("Played 3 Tournaments"); }
    void TriggerPlayedTenTournamentsSingularEvent() { TriggerSingularSDKEvent("Played 10 Tournaments"); }
    void TriggerFirstGameTournamentModeSingularEvent() { TriggerSingularSDKEvent("Played First Game Tournament Mode"); }
    void TriggerCashInSuccess() { TriggerSingularSDKEvent("Made Deposit"); }
    void TriggerSingularToDeltaDNAevent(const std::string& inUserId);

    // No service takes these.
    void TriggerEventTournamentJoin(const TournamentBasicDetails&, DateTime /*now*/) {}
    void TriggerEventTournamentPlayed(const TournamentBasicDetails&, std::int64_t /*rank*/, std::int64_t /*score*/,
                                      std::int64_t /*bestScore*/, TimeSpan /*played*/) {}
    void TriggerTournamentPosition(const std::string& /*tournamentId*/, std::int64_t) {}
    void TriggerTournamentPositionAttempt(const std::string& /*tournamentId*/, std::int64_t) {}
    // Sends nothing, unlike TriggerSingularToDeltaDNAevent, which does pass on its id by way of
    // Singular.
    void TriggerDeltaDNAEvent(const std::string& /*name*/, const Attributes&, bool) {}

private:
    static void TriggerLocalyticsEvent(const std::string& inEventName, Attributes inAttributeDict);
    static void TriggerSingularSDKEvent(const std::string& inEventName, const json::Value& inEventArgs = {});
    // The parameters must match the types of KSGameEventManager::GameEndedInTournament, since the
    // constructor registers this method as its handler.
    void OnGameEnded(GameOverState inState, double inTime);
};

}  // namespace wb::platform
