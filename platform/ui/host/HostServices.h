#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "platform/client/core/ValueTypes.h"
#include "platform/client/core/account/WalletBalanceInfo.h"
#include "platform/client/core/request/Reply.h"
#include "platform/client/images/ImageRecords.h"

namespace wb::platform {

struct AdvanceGameDetails;
struct BasicGameDetails;
struct ChallengeHistoryCustomDetails;
struct FriendsSocialDetailsServerInfo;
struct PlayerGamesServerInfo;
struct PlayerProfileInfo;
struct ProfilePicServerInfo;
struct TournamentBasicDetails;
struct TournamentHistoryDetail;
class VerifyOTPResponse;
enum class ChatRoomType;

/// The host's requests and queries that add to, rename or reorder one of the platform client's.
/// Every other one is called on its family, as `SDK().Tournaments().RegisterForTournament(...)`.
class HostServices {
public:
    // Account and profile.
    void RegisterOrLogin(const std::string& inMobileNo, Reply<ServerBasicData> inCallback);
    void VerifyOTP(int inOTP, const std::string& inMobileNo, const std::string& inCountry, const std::string& inState,
                   const std::string& inDOB, Reply<VerifyOTPResponse> inCallback);
    void ResendOTP(const std::string& inMobileNo, Reply<ServerBasicData> inCallback);
    void PlayerRegistrationSucessful(bool inNewUser);
    void GetPlayerProfile(Reply<PlayerGamesServerInfo> inCallback);
    void UpdateProfilePhoto(const ui::Picture& inPicture, Reply<ProfilePicServerInfo> inCallback);
    void RemoveProfilePhoto(Reply<ProfilePicServerInfo> inCallback);

    /// Null until it has arrived.
    const PlayerProfileInfo* PlayerProfile() const;
    const WalletBalanceInfo& UserWalletInfo() const;
    bool CashInEnabled() const;

    /// These are answered by their events.
    void GetBalanceInfo();
    void GetQuestDetails();
    void UpdateSocialInfos();
    void GetChallengeDetails(const std::vector<std::string>& inTemplateIds);

    // Tournaments and challenges.
    void GetTournamentHistoryForID(const std::string& inTournamentId, Reply<TournamentHistoryDetail> inCallback);
    void QueueLocalNotificationsForRecentlyRegisteredTournament(const TournamentBasicDetails& inTournament);
    int GetPercetageOfCashWinnersForPooledTournament(const TournamentBasicDetails& inTournament,
                                                     int inParticipants) const;
    const std::string& FirstFreeTournamentCategory() const;
    void GetChallengeHistoryCustomDetail(const std::string& inRoomId, const std::string& inTemplateId,
                                         Reply<ChallengeHistoryCustomDetails> inCallback);
    void CancelChallenge(const std::string& inTemplateId, const std::string& inRoomId, bool inDecline, bool inTimeOut,
                         const std::string& inMessageId, const std::string& inChatRoomId,
                         Reply<ServerBasicData> inCallback);
    bool CanSwitchToChallengeTab() const { return false; }
    void ClaimYoutubeReferralCode(const std::string& inCode, const std::string& inTournamentCategory,
                                  const std::string& inTournamentId, bool inIsChallenge,
                                  Reply<ServerBasicData> inCallback);

    // Games. Both records are null when unknown.
    const BasicGameDetails* GameDetail() const;
    const AdvanceGameDetails* GetGameDetails(const std::string& inGameId) const;
    bool CanShowNewTag(const std::string& inGameId) const;
    void ReviewGame(bool inLiked, const std::string& inMessage, Reply<ServerBasicData> inCallback);

    /// Also true while the profile lists no games, so that nobody is asked too early.
    bool IsGameReviewed(const std::string& inGameId) const;

    // Friends and chat.
    void GetUsersSocialDetails(Reply<FriendsSocialDetailsServerInfo> inCallback);
    bool IsAFriend(const std::string& inAccountId) const;

    /// A player's report, unlike a moderator's deletion, is also remembered here.
    void ReportChatMessage(const std::string& inRoomId, bool inDelete, ChatRoomType inRoomType,
                           const std::string& inMessageId, Reply<ServerBasicData> inCallback);
    bool IsUnreadMessageExist() const;
    bool isUnreadStrangerMessageExist() const;
    bool isUnreadChallengeExist() const;

    // The status screens' buttons.
    void OnClickNoNetworkRetry(std::function<void(RequestStatus)> inCallback);
    void OnClickServerMaintenanceRetry(std::function<void(bool, DateTime)> inCallback);

    /// Screens use `RemotePicture`.
    void StartImageDownload(const std::string& inPath, ImageProgress inProgress, ImageComplete inComplete,
                            bool inLocalCacheAllowed, const std::string& inHash);
    int GetNumberOfTimesUIDisplayed(UserinterfaceType inType) const;
    bool PromoBannerEnabled() const;

private:
    void SendPlayerAdIdandSecureId();

    std::set<std::string> mReviewedGameIDs;  // in this run
};

}  // namespace wb::platform
