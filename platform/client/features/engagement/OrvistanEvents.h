#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"
#include "engine/text/DateTime.h"
#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

/// What the platform tells the engagement service; ask `manager.OrvistanEvents()` for it each time.
/// Every report comes down to a few kinds of message, and the two facades differ only in whether they send those.
/// A report of an empty text is skipped, except for the two codes.
class IVelquinRALLSDKOrvistanEvents {
public:
    virtual ~IVelquinRALLSDKOrvistanEvents() = default;

    // Visits. Of a game's name only the part after the last dot is used.
    void OnGameLaunched() { LaunchComplete(); }
    void OnVisitTournamentsScreen(const std::string& inGameName);
    void OnVisitChallengeScreen(const std::string& inGameName);
    void OnVisitCashInScreen() { CustomEvent("visit_cashin_screen"); }

    // Campaigns. An id that is not a decimal number is ignored.
    void OnTriggerCampaignReceived(const std::string& inId) { Feedback(CampaignStep::eReached, inId); }
    void OnTriggerCampaignViewed(const std::string& inId) { Feedback(CampaignStep::eViewed, inId); }
    void OnTriggerCampaignConverted(const std::string& inId) { Feedback(CampaignStep::eConverted, inId); }

    // The player.
    void SendAccountId(const std::string& inAccountId) { Text("account_id", inAccountId); }
    void SendPlayerName(const std::string& inName) { Text("name", inName); }
    void SendAddress(const std::string& inAddress) { Text("address", inAddress); }
    void SendPinCode(const std::string& inPinCode) { Text("pin", inPinCode); }
    /// In Unix seconds. A date within the last ten days is the date picker's default, and is not sent.
    void SendDOB(const std::string& inTimeStamp, DateTime inCurrentDateTime);
    void SendDOB(DateTime inDateTime, DateTime inCurrentDateTime);
    void SendGender(Gender inGender);
    void SendKYCStatus(KYCStatus inStatus) { Detail("kyc_status", static_cast<int>(inStatus)); }
    void SendFriendsAndLikeCount(int inLikeCount, int inFriendsCount);
    void SentUserBalanceCount(double inToken, double inCashDeposit, double inCashWinning, double inCashBaonus);
    void SendReferralCode(const std::string& inCode) { Detail("ref_code", inCode); }
    void SendSpecialCode(const std::string& inCode) { Detail("u_code", inCode); }
    void SentReferralCount(int inCount) { Increment("sent_ref_count", inCount); }
    void InstalledThroughInvite() { Detail("install_invite", 1); }
    void SetProUser() { Detail("pro", true); }

    // The device and the app.
    void SendDeviceID(const std::string& inId) { Text("device_id", inId); }
    void SendPlatform(const std::string& inPlatform) { Text("platform", inPlatform); }
    void SendDeviceType(const std::string& inType) { Text("device_type", inType); }
    void SendDeviceMake(const std::string& inMake) { Text("device_make", inMake); }
    void SendDeviceModel(const std::string& inModel) { Text("device_model", inModel); }
    void SendOSVersion(const std::string& inVersion) { Text("os_v", inVersion); }
    void SendRalloonAppVersion(const std::string& inVersion) { Text("rl_app", inVersion); }
    void SendRalloonProAppVersion(const std::string& inVersion) { Text("rl_app_pro", inVersion); }
    void SendRALLSDKVersion(const std::string& inVersion) { Text("rl_sdk", inVersion); }
    void SendPushToken(const std::string& inToken) { RegisterPushToken(inToken); }
    void SendNetworkErrorWarningCount() { Increment("ntwk_error", 1); }
    void TotalTimeSpentOnRallApp(double inSeconds) { Track("ts_rallapp", inSeconds); }
    void TotalTimeSpentOnRallAppPro(double inSeconds) { Track("ts_rallapp_pro", inSeconds); }
    void TotalTimeSpentOnRallSDK(double inSeconds) { Track("ts_rall_sdk", inSeconds); }

    // What was played.
    void SendLastPlayedGame(const std::string& inGameId) { Text("last_game", inGameId); }
    void SendLastPlayedGameNoTournament(const std::string& inGameId) { Text("last_game_no_prize", inGameId); }
    void SendLastPlayedTournament(const std::string& inGameId, const std::string& inTournamentId);
    void SendLastPlayedChallenge(const std::string& inGameId, const std::string& inChallengeTemplateId,
                                 const std::string& inRoomId);

    // Tournaments.
    void SendTotalTournamentsPlayedCount(std::int64_t inCount) { Increment("trn_played", inCount); }
    void AveragePositionInTournament(double inRank);
    void AverageParticipantPoolSize(double inCount) { Track("trn_prtcpnt_count", inCount); }
    void AverageCashPrizePoolSize(double inAmount) { Track("trn_prize_cash", inAmount); }
    void AverageTokenPrizePoolSize(double inAmount) { Track("trn_prize_token", inAmount); }
    void AverageCashEntryFee(double inAmount) { EntryFee("trn_entry_cash", "cash_trn_count", inAmount); }
    void AverageTokenEntryFee(double inAmount) { EntryFee("trn_entry_token", "token_trn_count", inAmount); }

    // Challenges.
    void TotalChallengesPlayed(std::int64_t inCount) { Increment("chlgs_played", inCount); }
    void AverageEntryCashChallenge(double inAmount) { TrackWhole("entry_cash_chlgs", inAmount); }
    void AverageEntryTokenChallenge(double inAmount) { TrackWhole("entry_token_chlgs", inAmount); }
    void AveragePoolSizeChallenge(double inCount) { TrackWhole("pool_size_chlgs", inCount); }
    void AveragePrizePoolCashChallenge(double inAmount) { TrackWhole("chlgs_prize_cash", inAmount); }
    void AveragePrizePoolTokenChallenge(double inAmount) { TrackWhole("chlgs_prize_token", inAmount); }

protected:
    enum class CampaignStep { eReached, eViewed, eConverted };

    virtual void UserEvent(const json::Value& inDetails) = 0;
    virtual void IncrementalUserEvent(const json::Value& inDetails) = 0;
    virtual void CustomEvent(const std::string& inName) = 0;
    virtual void CampaignEvent(CampaignStep inStep, int inCampaignId) = 0;
    /// One sample of an activity whose average is reported.
    virtual void Track(const std::string& inKey, double inValue) = 0;
    virtual void PostActivities() = 0;
    virtual void LaunchComplete() = 0;
    virtual void RegisterPushToken(const std::string& inToken) = 0;

private:
    void Detail(const std::string& inKey, json::Value inValue);
    void Text(const std::string& inKey, const std::string& inValue);
    void Increment(const std::string& inKey, json::Value inAmount);
    void Feedback(CampaignStep inStep, std::string_view inCampaignId);
    void TrackWhole(const std::string& inKey, double inValue);
    void EntryFee(const std::string& inActivity, const std::string& inTotal, double inAmount);
};

/// Hands every report to the engagement client.
class VelquinRALLSDKOrvistanEvents final : public IVelquinRALLSDKOrvistanEvents {
    void UserEvent(const json::Value& inDetails) override;
    void IncrementalUserEvent(const json::Value& inDetails) override;
    void CustomEvent(const std::string& inName) override;
    void CampaignEvent(CampaignStep inStep, int inCampaignId) override;
    void Track(const std::string& inKey, double inValue) override;
    void PostActivities() override;
    void LaunchComplete() override;
    void RegisterPushToken(const std::string& inToken) override;
};

/// Drops every report.
class NoOrvistanEvents final : public IVelquinRALLSDKOrvistanEvents {
public:
    void SetProTag() {}

private:
    void UserEvent(const json::Value&) override {}
    void IncrementalUserEvent(const json::Value&) override {}
    void CustomEvent(const std::string&) override {}
    void CampaignEvent(CampaignStep, int) override {}
    void Track(const std::string&, double) override {}
    void PostActivities() override {}
    void LaunchComplete() override {}
    void RegisterPushToken(const std::string&) override {}
};

}  // namespace wb::platform
