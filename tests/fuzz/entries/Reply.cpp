/*
 * Feeds outside bytes to the platform's reply records through ClientRequest. Two leading bytes
 * choose the record and whether the rest is inflated first; the text then goes to the reader for
 * that record type. A reply that parses must come out as the type asked for, and must survive
 * being written to JSON and read again. Refused input just returns, while a broken promise stops
 * the process through Broken.
 */
#include "engine/codec/Codec.h"
#include "platform/client/core/account/KYCRecords.h"
#include "platform/client/core/account/LoginRecords.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/account/WalletBalanceInfo.h"
#include "platform/client/core/config/AppConfig.h"
#include "platform/client/core/request/ClientRequest.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/client/features/challenges/ChallengeReplies.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/client/features/social/ChatRecords.h"
#include "platform/client/features/social/ContactsClient.h"
#include "platform/client/features/social/FriendRecords.h"
#include "platform/client/features/social/PersonalChatRecords.h"
#include "platform/client/features/social/PlayerRecords.h"
#include "platform/client/features/tournaments/LeaderboardRecords.h"
#include "platform/client/features/tournaments/TournamentRecords.h"
#include "platform/client/features/wallet/CashInRecords.h"
#include "platform/client/features/wallet/CouponRecords.h"
#include "platform/client/features/wallet/ReferralRecords.h"
#include "platform/client/features/wallet/TransactionRecords.h"
#include "platform/client/features/wallet/WithdrawalRecords.h"
#include "tests/fuzz/entries/Entries.h"

namespace wb::fuzz {
namespace {

using namespace platform;

// A record's place in the list is its index, so adding or moving one changes which record the kept
// inputs reach.
template <class... Records>
struct RecordList {
    static constexpr std::size_t kCount = sizeof...(Records);

    /// Reads the text as the reply of the record with that index, as the request queue does.
    static void Read(std::size_t index, std::string_view text) {
        // The fold turns a run-time index into a type: at counts up from left to right, and only
        // the record where it equals index is read. With index 2, the first two do nothing and the
        // third reads the text.
        std::size_t at = 0;
        ((at++ == index ? ReadAs<Records>(text) : void()), ...);
    }

    template <class Record>
    static void ReadAs(std::string_view text) {
        // The qualified name is needed, as plain Reply would find this namespace's entry function
        // first.
        ClientRequest request(ServerMessageType::eRegistrationLogin, {}, platform::Reply<Record>());
        try {
            request.Deserialize(text);
        } catch (const json::Error&) {
            // Refusing the text with this error is a fair outcome; an exception of another type is
            // not caught here and so shows up as a failure.
            return;
        }
        (void)request.StatusCode();
        (void)request.ServerMaintenanceBackOn();
        // The two calls above come first so that they also run on a reply without data, which has
        // no record to check.
        if (request.GetServerData() == nullptr) return;
        const Record* reply = request.ReplyAs<Record>();
        if (!reply) Broken("A reply holds another record");

        // Some replies are kept in the data folder, and must read back from there as they were.
        const std::string stored = json::Serialize(*reply);
        const std::optional<Record> again = json::TryDeserialize<Record>(stored);
        if (!again) Broken("A stored reply does not read back: " + stored);
        // The texts are compared, not the records, so a record needs no equality operator of its
        // own.
        if (json::Serialize(*again) != stored) Broken("A stored reply reads back otherwise: " + stored);
    }
};

using Replies =
    RecordList<AdditiveWalletBalanceServerInfo, AdvanceGameDetailsServerInfo, AdvancedCouponDetailServerInfo,
               AnnouncementServerInfo, AppConfigInfo, BasicCouponDetailServerInfo, BasicGameDetailServerInfo,
               CashInPaymentPreOrderResponse, CashInPaymentVerifyTransactionResponse, ChallengeDetailsServerResponse,
               ChallengeHistoryCompleteDetails, ChallengeMessageStatusResponse, ChallengeSubmitScoreResponse,
               ChallengesHistoryServerDetails, ChallengesPendingServerResponse, ChatMessagesServerInfo,
               ChatThreadsServerInfo, CheckOrderStatusServerResponse, ContactDetailsServerInfo,
               DOBDetailsServerResponse, DiscoverFriendsDetailsServerInfo, FirstCashTournamentServerResponse,
               FirstCouponClaimResponse, FriendProfileInfoServerInfo, FriendsDetailsServerInfo,
               FriendsRequestsDetailsServerInfo, FriendsSocialDetailsServerInfo, KYCStatusServerInfo, LikersResponse,
               MatchMakingServerResponse, MutualChallenegeDetailsResponse, PaytmCheckOutServerResponse,
               PlayerGamesServerInfo, PlayerSavedData, PlayerWithdrawDetailServerResponse, ProfilePicServerInfo,
               QuestsDetailServerInfo, ReferCodeValidityResponse, ReferralDetailsServerInfo, RefreshTokenServerInfo,
               RegistrationLoginServerInfo, SessionValidityInfo, SpecialOfferServerResponse,
               SynchronousMatchMakingServerResponse, SynchronousMatchResponse, TournamentLeaderboard,
               TournamentLeaderboardWinners, TournamentsDetails, TournamentsHistoryServerDetails,
               TransactionDetailsServerInfo, TransactionHistroyServerInfo, UserBasicInfo, VideoKYCServerResponse,
               WalletBalanceServerInfo, ZorvaneTournamentWinnerServerInfo>;

// Small enough that a bomb ends quickly.
constexpr std::size_t kMostInflated = 1 << 20;

}  // namespace

// A platform reply into every record that a request can ask for. The first byte picks the record; the second says
// whether the rest is gzip data, as it comes over the wire, or the JSON text inside.
void Reply(std::string_view bytes) {
    if (bytes.size() < 2) return;
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // pick another record. With 55 records, byte 60 gives index 5, BasicCouponDetailServerInfo.
    const std::size_t record = static_cast<unsigned char>(bytes[0]) % Replies::kCount;
    // Only the lowest bit counts: '0' (0x30) means plain text and '1' (0x31) means gzip.
    const bool compressed = bytes[1] & 1;
    bytes.remove_prefix(2);
    if (!compressed) return Replies::Read(record, bytes);
    // Data that does not inflate ends the run quietly.
    if (const auto text = codec::Gunzip(bytes, kMostInflated)) Replies::Read(record, *text);
}

}  // namespace wb::fuzz
