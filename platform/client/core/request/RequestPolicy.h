#pragma once

#include <algorithm>
#include <initializer_list>

#include "platform/client/core/request/ServerMessageType.h"

/// How the queue and the transport treat each kind of message. The first three lists must match the server's.
namespace wb::platform::policy {

using Kinds = std::initializer_list<ServerMessageType>;
using enum ServerMessageType;

inline bool Lists(Kinds inKinds, ServerMessageType inKind) {
    return std::ranges::find(inKinds, inKind) != inKinds.end();
}

// clang-format off
/// The request travels enciphered.
inline constexpr Kinds kAPIsWithEncryptedRequest = {
    eRegistrationLogin, eVerifyOTP, eEditProfileDetails, eLogout, eResendOTP, eGetTournamentsDetails,
    eRegisterForTournament, eSetLeaderboard, eGetGlobalLeaderboard, eGetActiveTournamentDetails,
    eGetPlayerBalanceData, eSetPlayerSavedDetails, eRegisterPushToken, eSendTransactionEvent,
    eSetMessagesForTournament, eGetGlobalWinnersLeaderboard, eTransactionHistroy, eTransactionDetails, eReportMessage,
    eGetGameDetail, eGetAllGamesDetails, eGetFeaturedTournamentsDetails, eWithdrawalHistory, eGetTournamentDetail,
    eCashOutViaPaytm, eCheckOrderIdStatus, eGetTournamentHistoryDetail, eQuestDetails, ePlayerWithdrawDetails,
    eGetTournamentIDs, eGetTournamentStaticDetails, eGetTournamentsDynamicDetails, eGetPlayerSavedDetails,
    eReportSuspiciousActivity, eGetAvailableChallenges, eMatchmakingforChallenge, eSetChallengeScore,
    eGetChallengeResult, eQuitChallenge, eChallengesHistory, eGetChallengeDetail, eGetTournamentsIDsForCategories,
    eGetAvailableChallengesForCategories, eCashInPreOrder, eCashInVerifytransaction, eRegisterForFirstCashTournament,
    eSetChallengeScoreNew, eSingleChallengeHistory, ePendingChallengesInfo, eJoinChallengeRoom, eSetLeaderboardNew,
    eGetAllChatThreads, eGetMessagesForThreads, eSendMessagesForThreads, eConvertTokenToTickets, eCancelChallenge,
    eSetChallengeScoreOpponentAbort, eMutualChallengePlayedDetails, eGetThreadMessagesForID, eGetSpecialOffers,
    eGetP2PChallengers, eSynchronousMatch, eGetRoomIdForSynchronous, eGetChallengeMessageStatus,
    eMatchmakingforBOTChallenge,
};

/// The reply arrives enciphered.
inline constexpr Kinds kAPIsWithEncryptedResponse = {
    eRegistrationLogin, eVerifyOTP, eResendOTP, eGetTournamentsDetails, eGetLeaderboard, eGetGlobalLeaderboard,
    eGetActiveTournamentDetails, eSendTransactionEvent, eGetGlobalWinnersLeaderboard, eTransactionHistroy,
    eTransactionDetails, eGetGameDetail, eGetAllGamesDetails, eGetFeaturedTournamentsDetails, eWithdrawalHistory,
    eGetTournamentDetail, eCashOutViaPaytm, eCheckOrderIdStatus, eGetTournamentHistoryDetail, eQuestDetails,
    ePlayerWithdrawDetails, eGetTournamentIDs, eGetTournamentStaticDetails, eGetTournamentsDynamicDetails,
    eReportSuspiciousActivity, eGetAvailableChallenges, eMatchmakingforChallenge, eSetChallengeScore,
    eGetChallengeResult, eQuitChallenge, eChallengesHistory, eGetChallengeDetail, eGetTournamentsIDsForCategories,
    eGetAvailableChallengesForCategories, eCashInPreOrder, eCashInVerifytransaction, eRegisterForFirstCashTournament,
    eSetChallengeScoreNew, eSingleChallengeHistory, ePendingChallengesInfo, eJoinChallengeRoom, eCancelChallenge,
    eSetChallengeScoreOpponentAbort, eMutualChallengePlayedDetails, eGetSpecialOffers, eGetP2PChallengers,
    eSynchronousMatch, eGetRoomIdForSynchronous, eGetChallengeMessageStatus, eMatchmakingforBOTChallenge,
};

/// Too large for a header: the body travels in the form field "extra_data".
inline constexpr Kinds KAPIPayloadToBody = {
    eSetPlayerSavedDetails, eUpdateProfilePhoto, eKYCDocSubmission, eGetContactsDetails, eGetInvitesDetails,
    eSetChallengeScoreNew, eReviewGame, eSetChallengeScoreOpponentAbort,
};

/// A retry keeps only the oldest request of each of these kinds.
inline constexpr Kinds kAPIsAvoidMultipleRequestInQueue = {
    eGetProfileDetails, eSDKSetting, eGetPlayerBalanceData, eSetPlayerSavedDetails, eGetGameDetail, eCashOutViaPaytm,
    eKYCStatus, eLikeUnlikeFriend, eGetPayTMCashInChecksum, eGetPlayerSavedDetails, eSynchronousMatch,
};

/// Dropped when the player cancels after a network failure. Entering a match takes the fee and a pre-order opens the
/// checkout, neither of which the player should meet after walking away.
inline constexpr Kinds kAPIsAvoidAutoRequestReConnection = {
    eRegisterForTournament, eCashOutViaPaytm, eKYCStatus, eGetPayTMCashInChecksum, eRegisterForFirstCashTournament,
    eSynchronousMatch, eMatchmakingforChallenge, eMatchmakingforBOTChallenge, eJoinChallengeRoom, eCashInPreOrder,
};

/// Dropped when the session expires.
inline constexpr Kinds kAPIsToDiscardOnExpiration = {
    eSetLeaderboard, eSetMessagesForTournament, eCashOutViaPaytm, eSessionValidityCheck, eKYCStatus,
    eGetPayTMCashInChecksum, eSetLeaderboardNew, eSynchronousMatch,
};

/// All that a player who is banned from the game may still send.
inline constexpr Kinds KAPIToAllowOnGameBan = {
    eRefreshToken, eSDKSetting, eGetPlayerBalanceData,
};

/// Refused while the player is banned from chat.
inline constexpr Kinds KAPIToDiscardOnChatBan = {
    eSetMessagesForTournament,
};
// clang-format on

}  // namespace wb::platform::policy
