/*
 * Passes the screens' requests and queries on to the platform client's families, reordering
 * arguments and reshaping a reply where the two sides differ. Requests hand their callback along,
 * while queries read what the client holds at that moment, so an answer may be null or change
 * between calls. The new tag, the review state and the unread marks are worked out here from the
 * profile, the games list, the wallet and the stored preferences. The one piece of state kept here
 * is the set of games reviewed in this run, which ReviewGame() fills and IsGameReviewed() reads.
 */
#include "platform/ui/host/HostServices.h"

#include <algorithm>

#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/DeviceIdentity.h"
#include "platform/client/core/account/LoginClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/challenges/ChallengeTemplateStore.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/client/features/notifications/NotificationsClient.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/client/features/social/FriendsClient.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/client/features/wallet/ReferralClient.h"
#include "platform/client/images/ImageDownloader.h"
#include "platform/device/IPlatformUtilities.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {
namespace {

// Null both without a profile and for a game that the profile does not list. The result points
// into the profile's own list, so it must not be kept beyond that profile.
const GameInfo* FindGame(const PlayerProfileInfo* inProfile, const std::string& inGameId) {
    if (!inProfile) return nullptr;
    const auto game = std::ranges::find(inProfile->PlayerGames(), inGameId, &GameInfo::Id);
    return game != inProfile->PlayerGames().end() ? &*game : nullptr;
}

/// A time that the wallet does not carry means nothing to read; one never read differs from it.
bool IsUnread(const std::optional<std::string>& inLatest, const std::optional<std::string>& inLastRead) {
    // Compares for difference, not for order. With "5" last read, a latest "6" is unread and "5"
    // is not, but "4" would be unread too.
    return inLatest && inLatest != inLastRead;
}

}  // namespace

void HostServices::RegisterOrLogin(const std::string& inMobileNo, Reply<ServerBasicData> inCallback) {
    SDK().Login().RegisterOrLoginWithMobileNo({}, inMobileNo, std::move(inCallback));
}

void HostServices::VerifyOTP(int inOTP, const std::string& inMobileNo, const std::string& inCountry,
                             const std::string& inState, const std::string& inDOB,
                             Reply<VerifyOTPResponse> inCallback) {
    SDK().Login().VerifyOTP(inOTP, inMobileNo, inCountry, inState, inDOB,
                            [inCallback](RequestStatus status, const UserBasicInfo* reply) {
                                // A failed request may bring no data, so the status goes on with a
                                // null and no response is built from it.
                                if (!reply) return inCallback(status, nullptr);
                                // The response lives on this frame, so the pointer that the
                                // callback gets is good only until it returns. A receiver that
                                // needs it longer has to copy it.
                                const VerifyOTPResponse response(*reply);
                                inCallback(status, &response);
                            });
}

void HostServices::ResendOTP(const std::string& inMobileNo, Reply<ServerBasicData> inCallback) {
    SDK().Login().ResendOTP(inMobileNo, {}, std::move(inCallback));
}

// The device identifiers go out for new users alone, and after the login client has been told, so
// they carry the account id that is held by then.
void HostServices::PlayerRegistrationSucessful(bool inNewUser) {
    SDK().Login().PlayerRegistrationSucessful();
    if (inNewUser) SendPlayerAdIdandSecureId();
}

void HostServices::SendPlayerAdIdandSecureId() {
    Events().PlayerAdIDandSecureId(SDK().AccountId(), DeviceUID(),
                                   SDK().PlatformUtilities().GetAndroidSecureUniqueId());
}

void HostServices::GetPlayerProfile(Reply<PlayerGamesServerInfo> inCallback) {
    SDK().Profile().GetPlayerProfileInfo(std::move(inCallback));
}

// Setting and removing a photo are one client call: a picture with the delete flag false here, a
// null picture with the flag true in RemoveProfilePhoto().
void HostServices::UpdateProfilePhoto(const ui::Picture& inPicture, Reply<ProfilePicServerInfo> inCallback) {
    SDK().Profile().UpdateProfilePhoto(&inPicture, /*inDeletePic*/ false, std::move(inCallback));
}

void HostServices::RemoveProfilePhoto(Reply<ProfilePicServerInfo> inCallback) {
    SDK().Profile().UpdateProfilePhoto(nullptr, /*inDeletePic*/ true, std::move(inCallback));
}

const PlayerProfileInfo* HostServices::PlayerProfile() const {
    return SDK().Profile().PlayerProfileDetails();
}

const WalletBalanceInfo& HostServices::UserWalletInfo() const {
    return SDK().Balance().UserWalletInfo();
}

bool HostServices::CashInEnabled() const {
    return SDK().Session().CashInEnabled();
}

void HostServices::GetBalanceInfo() {
    SDK().Balance().UpdateBalanceInfo();
}

void HostServices::GetQuestDetails() {
    SDK().Games().UpdateQuestDetails();
}

// The same request as GetUsersSocialDetails() with an empty reply, for callers that wait for the
// event instead.
void HostServices::UpdateSocialInfos() {
    GetUsersSocialDetails({});
}

void HostServices::GetChallengeDetails(const std::vector<std::string>& inTemplateIds) {
    SDK().ChallengeTemplates().GetChallengesStaticDetails(inTemplateIds);
}

// Asks for the first page with a single entry, since one tournament id is looked up and not a
// list.
void HostServices::GetTournamentHistoryForID(const std::string& inTournamentId,
                                             Reply<TournamentHistoryDetail> inCallback) {
    SDK().Tournaments().GetTournamentsHistoryForID(/*inPage*/ 0, /*inCount*/ 1, inTournamentId, std::move(inCallback));
}

void HostServices::QueueLocalNotificationsForRecentlyRegisteredTournament(const TournamentBasicDetails& inTournament) {
    SDK().Notifications().QueueLocalNotificationsForTournament(inTournament, /*inRegisteredJustNow*/ true);
}

int HostServices::GetPercetageOfCashWinnersForPooledTournament(const TournamentBasicDetails& inTournament,
                                                               int inParticipants) const {
    return SDK().Tournaments().GetPercentageOfCashWinnerForPooledTournament(inTournament, inParticipants);
}

const std::string& HostServices::FirstFreeTournamentCategory() const {
    return SDK().MirvoSDKSettings().FirstCashTournament();
}

// The room comes first here and the template first in the client's call. Both are strings, so the
// compiler will not notice if they are swapped.
void HostServices::GetChallengeHistoryCustomDetail(const std::string& inRoomId, const std::string& inTemplateId,
                                                   Reply<ChallengeHistoryCustomDetails> inCallback) {
    SDK().Challenges().GetChallengeDetailsAndHistory(inTemplateId, inRoomId, std::move(inCallback));
}

// The client wants the chat room before the two flags and the message after them, whereas here the
// message comes before the chat room. All four ids are strings, so check the order by hand when
// changing either side.
void HostServices::CancelChallenge(const std::string& inTemplateId, const std::string& inRoomId, bool inDecline,
                                   bool inTimeOut, const std::string& inMessageId, const std::string& inChatRoomId,
                                   Reply<ServerBasicData> inCallback) {
    SDK().Challenges().CancelChallenge(inTemplateId, inRoomId, inChatRoomId, inDecline, inTimeOut, inMessageId,
                                       std::move(inCallback));
}

// Category and tournament id change places on the way to the client, and both are strings.
void HostServices::ClaimYoutubeReferralCode(const std::string& inCode, const std::string& inTournamentCategory,
                                            const std::string& inTournamentId, bool inIsChallenge,
                                            Reply<ServerBasicData> inCallback) {
    SDK().Referrals().ClaimYoutubeCode(inCode, inTournamentId, inTournamentCategory, inIsChallenge,
                                       std::move(inCallback));
}

const BasicGameDetails* HostServices::GameDetail() const {
    return SDK().Games().GameDetail();
}

const AdvanceGameDetails* HostServices::GetGameDetails(const std::string& inGameId) const {
    return SDK().Games().GetGameDetails(inGameId);
}

// One play of either kind takes the tag away: 0 tournaments and 1 challenge give false. Without a
// profile the game counts as not played.
bool HostServices::CanShowNewTag(const std::string& inGameId) const {
    const GameInfo* played = FindGame(PlayerProfile(), inGameId);
    if (played && (played->TournamentPlayed() > 0 || played->ChallengesPlayed() > 0)) return false;
    const AdvanceGameDetails* listed = GetGameDetails(inGameId);
    // A game missing from the games list is shown as new; a listed one follows its own flag.
    return !listed || listed->NewTag();
}

// Remembers the game before the callback runs, so a screen that asks IsGameReviewed() from there
// already gets true. A failed review is not remembered and can be sent again. The reply holds this
// object's address, so the object must outlive the request.
void HostServices::ReviewGame(bool inLiked, const std::string& inMessage, Reply<ServerBasicData> inCallback) {
    SDK().Games().ReviewGame(inLiked, inMessage,
                             [this, inCallback](RequestStatus status, const ServerBasicData* reply) {
                                 // The game id is read when the reply arrives, not when the review
                                 // is sent.
                                 if (IsOk(status, reply)) mReviewedGameIDs.insert(SDK().GameID());
                                 inCallback(status, reply);
                             });
}

bool HostServices::IsGameReviewed(const std::string& inGameId) const {
    // The set is asked first because the profile held may date from before a review made in this
    // run.
    if (mReviewedGameIDs.contains(inGameId) || !PlayerProfile() || PlayerProfile()->PlayerGames().empty()) return true;
    const GameInfo* game = FindGame(PlayerProfile(), inGameId);
    // A game that a filled profile does not list counts as not reviewed. If the profile lists A as
    // reviewed and B as not, then A gives true, and B and an unlisted C give false.
    return game && game->GameReviewed();
}

void HostServices::GetUsersSocialDetails(Reply<FriendsSocialDetailsServerInfo> inCallback) {
    SDK().Friends().GetFriendsSocialDetails(std::move(inCallback));
}

// False as well while the friends list is empty, so a true friend is not recognised until the list
// has been filled.
bool HostServices::IsAFriend(const std::string& inAccountId) const {
    return std::ranges::count(SDK().Friends().Friends(), inAccountId, &FriendsDetail::AccountId) != 0;
}

// The player's own report is stored at once, without waiting for the server's answer, and so it
// stays even if the request fails.
void HostServices::ReportChatMessage(const std::string& inRoomId, bool inDelete, ChatRoomType inRoomType,
                                     const std::string& inMessageId, Reply<ServerBasicData> inCallback) {
    SDK().Chat().ReportMessage(inRoomId, inDelete, inRoomType, inMessageId, std::move(inCallback));
    // The preference takes message then room, the reverse of the chat call above, and both are
    // strings.
    if (!inDelete) SDK().CurrentUserPreference().ReportMessage(inMessageId, inRoomId);
}

// The held wallet can be null, and then nothing counts as unread. The same goes for the two
// queries below.
bool HostServices::IsUnreadMessageExist() const {
    const WalletBalanceInfo* wallet = SDK().Balance().HeldWallet();
    return wallet && IsUnread(wallet->ChatTime(), SDK().CurrentUserPreference().ChatTime());
}

bool HostServices::isUnreadStrangerMessageExist() const {
    const WalletBalanceInfo* wallet = SDK().Balance().HeldWallet();
    return wallet && IsUnread(wallet->StrangerChatTime(), SDK().CurrentUserPreference().StrangerChatTime());
}

bool HostServices::isUnreadChallengeExist() const {
    const WalletBalanceInfo* wallet = SDK().Balance().HeldWallet();
    return wallet && wallet->ActiveReceivedChallenges() > 0;
}

void HostServices::OnClickNoNetworkRetry(std::function<void(RequestStatus)> inCallback) {
    SDK().Queue().RetryAllQueuedRequestsOnNoNetwork(std::move(inCallback));
}

void HostServices::OnClickServerMaintenanceRetry(std::function<void(bool, DateTime)> inCallback) {
    SDK().Queue().RetryAllQueuedRequestsOnServerMaintance(std::move(inCallback));
}

// The hash and the cache flag trade places in the client's call.
void HostServices::StartImageDownload(const std::string& inPath, ImageProgress inProgress, ImageComplete inComplete,
                                      bool inLocalCacheAllowed, const std::string& inHash) {
    SDK().Images().StartImageDownload(inPath, std::move(inProgress), std::move(inComplete), inHash,
                                      inLocalCacheAllowed);
}

int HostServices::GetNumberOfTimesUIDisplayed(UserinterfaceType inType) const {
    return SDK().CurrentUserPreference().GetNumberOfTimesUIDisplayed(inType);
}

// Needs the setting to be on and neither of the two apps to be installed. The setting is tested
// first, so the device is not asked while the banner is off. The answer is worked out anew on each
// call, so installing one of the apps takes effect on the next.
bool HostServices::PromoBannerEnabled() const {
    IPlatformUtilities& device = SDK().PlatformUtilities();
    return Host().MirvoUISettings().ShowPromoBanner() && !device.IsAppInstalled("com.Velquin.rallapp") &&
           !device.IsAppInstalled("com.Velquin.rallapp_pro");
}

}  // namespace wb::platform
