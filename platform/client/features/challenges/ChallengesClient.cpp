/*
 * Turns challenge actions into request bodies and hands them to the queue together with a message
 * kind and the caller's callback. Requests that fit the general body go through `SendAsPlayer`,
 * which adds the account and the game; the others fill a body of their own. Many methods check for
 * a login first and return without calling back if there is none. The joined lookups chain
 * requests, starting the second from the reply to the first, and `IsBotMatchRequired` sends
 * nothing but decides from the wallet already held.
 */
#include "platform/client/features/challenges/ChallengesClient.h"

#include <algorithm>
#include <cmath>

#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/ContestClient.h"
#include "platform/client/features/challenges/ChallengeRequests.h"
#include "platform/client/features/challenges/ChallengesHistroyDetailsFetcher.h"

namespace wb::platform {

using enum ServerMessageType;

// Without a login this returns silently and `inCallback` is never called, so callers must not wait
// for it unconditionally. The body is taken by value to be completed here, and an account or game
// id that the caller had set is overwritten. `T` is deduced from a `Reply<T>`; a caller that
// passes a bare lambda has to name it.
template <class T>
void ChallengesClient::SendAsPlayer(ServerMessageType inKind, ChallengesClientRequest inBody, Reply<T> inCallback) {
    if (!IsLoggedIn()) return;
    inBody.mAccountId = AccountId();
    inBody.mGameId = GameId();
    mQueue.Send(inKind, inBody, std::move(inCallback));
}

void ChallengesClient::GetAllChallenges(ChallengeType inType, Reply<ChallengeDetailsServerResponse> inCallback) {
    SendAsPlayer(eGetAvailableChallenges, {.mChallengeType = inType}, std::move(inCallback));
}

// Returns the categories at once, before any reply, so the caller knows what was asked for. The
// list is empty when logged out, in which case nothing is sent, and also when no
// `CampaignCategories` is set, in which case the request still goes out with the empty list.
std::vector<std::string> ChallengesClient::GetAllChallengesByCategories(
    ChallengeType inType, Reply<ChallengeDetailsServerResponse> inCallback) {
    const auto categories =
        IsLoggedIn() && CampaignCategories ? CampaignCategories(GameId()) : std::vector<std::string>();
    SendAsPlayer(
        eGetAvailableChallengesForCategories,
        {.mChallengeType = inType, .mCategories = categories, .mFTUE = mManager.Contest().WantsBeginnerContests()},
        std::move(inCallback));
    return categories;
}

// Adds what a win would bring to what the player has won so far and asks for a bot while the sum
// stays within the limit. Take a fee of 50, a reward of 90, a bonus of 10 and a deposit of 25: 40
// of the fee is beyond the bonus, 15 of that comes from winnings, so the gain is 75. With winnings
// of 20 and withdrawals of 5 the sum is 100, which gives true for a limit of 100 and false for 99.
bool ChallengesClient::IsBotMatchRequired(const ChallengeDetails* inTemplate) const {
    if (!mManager.IsFTUEMode()) return false;
    const WalletBalanceInfo* held = mManager.Balance().HeldWallet();
    // With no wallet held, a default one stands in, so the method still gives an answer.
    const WalletBalanceInfo wallet = held ? *held : WalletBalanceInfo();
    double gain = 0;
    // Without a template the gain stays 0 and only the winnings so far decide.
    if (inTemplate) {
        // The fee is charged to the bonus first, then to the deposit, and only the rest to
        // winnings. Just that last part reduces the gain, since bonus and deposit were never won.
        const double feeBeyondBonus = std::max(0.0, inTemplate->EntryCount() - wallet.BonusCash());
        const double feeFromWinnings = feeBeyondBonus > 0 ? std::max(0.0, feeBeyondBonus - wallet.CashDeposit()) : 0;
        gain = inTemplate->RewardCount() - feeFromWinnings;
    }
    // Withdrawals are added back, so that cashing out doesn't bring the player under the limit
    // again.
    const double wonSoFar = wallet.CashWinning() + static_cast<double>(wallet.TotalWithdrawals());
    // Rounding up makes a fraction count as a whole unit: 100.2 becomes 101 and exceeds a limit of
    // 100. The cast to float comes first and drops tiny residues of the double arithmetic, so
    // 100.00000001 becomes 100 and isn't rounded up to 101.
    return Settings().FTUEWinningCashLimit() >= std::ceil(static_cast<float>(gain + wonSoFar));
}

void ChallengesClient::MakeMatchForChallenge(const std::string& inTemplateId, const std::string& inRoomId,
                                             bool inFTUEMode, ChallengeType inType,
                                             Reply<MatchMakingServerResponse> inCallback) {
    // A battle-zone match is never played against a bot, even in FTUE mode. The message kind and
    // the flag in the body both follow from this one value, so they can't contradict each other.
    const bool againstBot = inFTUEMode && inType != ChallengeType::eBattleZone1v1;
    SendAsPlayer(
        againstBot ? eMatchmakingforBOTChallenge : eMatchmakingforChallenge,
        {.mChallengeID = inTemplateId, .mRoomID = inRoomId, .mChallengeType = inType, .mBotChallenge = againstBot},
        std::move(inCallback));
}

// Sends the same members as a match request except for the bot flag, which keeps its initial
// false.
void ChallengesClient::JoinChallengeRoom(const std::string& inTemplateId, const std::string& inRoomId,
                                         ChallengeType inType, Reply<MatchMakingServerResponse> inCallback) {
    SendAsPlayer(eJoinChallengeRoom, {.mChallengeID = inTemplateId, .mRoomID = inRoomId, .mChallengeType = inType},
                 std::move(inCallback));
}

void ChallengesClient::SubmitChallengeScore(const std::string& inTemplateId, const std::string& inRoomId,
                                            std::int64_t inScore, std::int64_t inDuration, std::int64_t inLevel,
                                            ScorePoints inPlayPattern, std::int64_t inStartTimestamp,
                                            std::int64_t inEndTimestamp, std::int64_t inOpponentScore, bool inAborted,
                                            Reply<ChallengeSubmitScoreResponse> inCallback) {
    if (!IsLoggedIn()) return;
    // The opponent's score is passed on only for an abort and is otherwise sent as 0.
    // `inPlayPattern` is moved into the play details and must not be used after this statement.
    const ChallengesScoreSubmissionClientRequest body{
        .mChallengeID = inTemplateId,
        .mRoomID = inRoomId,
        .mScore = inScore,
        .mGameId = GameId(),
        .mAccountId = AccountId(),
        .mDuration = inDuration,
        .mLevel = inLevel,
        .mPlayInfo = mManager.Contest().OwnPlayInfo(inScore, inDuration, inLevel, std::move(inPlayPattern)),
        .mOpponentScore = inAborted ? inOpponentScore : 0,
        .mGameStartTimestamp = inStartTimestamp,
        .mGameEndTimestamp = inEndTimestamp,
    };
    mQueue.Send(inAborted ? eSetChallengeScoreOpponentAbort : eSetChallengeScoreNew, body, std::move(inCallback));
    // Raised as soon as the score is handed to the queue, not when the server has answered, so
    // listeners can't take it as a sign that the score was accepted.
    OnScoreQueued.Raise();
    mManager.Profile().UpdatePlayerProfileInfo();
}

void ChallengesClient::SubmitChallengeScoreOnOpponentAbort(const std::string& inTemplateId, const std::string& inRoomId,
                                                           std::int64_t inScore, std::int64_t inDuration,
                                                           std::int64_t inLevel, ScorePoints inPlayPattern,
                                                           std::int64_t inStartTimestamp, std::int64_t inEndTimestamp,
                                                           std::int64_t inOpponentScore,
                                                           Reply<ChallengeSubmitScoreResponse> inCallback) {
    // Differs from the normal submission only by the flag, which selects the other message kind
    // and lets the opponent's score through.
    SubmitChallengeScore(inTemplateId, inRoomId, inScore, inDuration, inLevel, std::move(inPlayPattern),
                         inStartTimestamp, inEndTimestamp, inOpponentScore, /*inAborted*/ true, std::move(inCallback));
}

void ChallengesClient::SubmitChallengeScoreOld(const std::string& inTemplateId, const std::string& inRoomId,
                                               std::int64_t inScore, std::int64_t inDuration, std::int64_t inLevel,
                                               Reply<ChallengeSubmitScoreResponse> inCallback) {
    // `SendAsPlayer` checks the login too, but without this line `OnScoreQueued` would be raised
    // for a score that was never sent.
    if (!IsLoggedIn()) return;
    SendAsPlayer(eSetChallengeScore,
                 {.mChallengeID = inTemplateId,
                  .mRoomID = inRoomId,
                  .mScore = inScore,
                  .mDuration = inDuration,
                  .mLevel = inLevel},
                 std::move(inCallback));
    OnScoreQueued.Raise();
}

// The reply has the same type as that of a submission, so here too the leaderboard may be absent;
// check `HasLeaderboard()` first.
void ChallengesClient::GetChallengeResult(const std::string& inTemplateId, const std::string& inRoomId,
                                          Reply<ChallengeSubmitScoreResponse> inCallback) {
    SendAsPlayer(eGetChallengeResult, {.mChallengeID = inTemplateId, .mRoomID = inRoomId}, std::move(inCallback));
}

void ChallengesClient::QuitChallenge(const std::string& inTemplateId, const std::string& inRoomId,
                                     Reply<ServerBasicData> inCallback) {
    SendAsPlayer(eQuitChallenge, {.mChallengeID = inTemplateId, .mRoomID = inRoomId}, std::move(inCallback));
}

void ChallengesClient::GetChallengeHistoryDetails(int inPage, int inCount,
                                                  Reply<ChallengesHistoryServerDetails> inCallback) {
    SendAsPlayer(eChallengesHistory, {.mPageIndex = inPage, .mCountPerPage = inCount}, std::move(inCallback));
}

// Fetches one page of history and then lets a fetcher complete it with the templates from the
// store. Without a successful, non-empty page there is nothing to complete, and the callback is
// answered directly.
void ChallengesClient::GetChallengeCompleteHistoryDetails(int inPage, int inCount,
                                                          Reply<ChallengeHistoryCompleteDetails> inCallback) {
    GetChallengeHistoryDetails(inPage, inCount,
                               [this, inCallback](RequestStatus status, const ChallengesHistoryServerDetails* page) {
                                   if (status == RequestStatus::eSuccess && page && !page->History().empty()) {
                                       // No pointer to the fetcher is kept here, so it has to keep
                                       // itself alive if it waits for templates after `Initialize`
                                       // returns. The return skips the empty answer below, which
                                       // would otherwise be a second call of the callback.
                                       return std::make_shared<ChallengesHistroyDetailsFetcher>(*page, inCallback)
                                           ->Initialize(mManager.ChallengeTemplates());
                                   }
                                   // An empty result still carries the status of the page, so the
                                   // caller can tell an empty history from a refused request; with
                                   // no reply at all it gets null. `empty` lives on the stack, so
                                   // the pointer is valid only during the callback.
                                   ChallengeHistoryCompleteDetails empty;
                                   if (page) empty.mStatusCode = page->Status();
                                   inCallback(status, page ? &empty : nullptr);
                               });
}

// Calls back only on success with at least one entry, and then with a non-null pointer; a failure
// or an empty history is not reported. `GetChallengeDetailsAndHistory` relies on that pointer.
void ChallengesClient::GetChallengeHistoryForRoomID(const std::string& inRoomId, Reply<ChallengeHistory> inCallback) {
    SendAsPlayer<ChallengesHistoryServerDetails>(
        eSingleChallengeHistory, {.mRoomID = inRoomId},
        [inCallback](RequestStatus status, const ChallengesHistoryServerDetails* reply) {
            if (status == RequestStatus::eSuccess && reply && !reply->History().empty())
                inCallback(status, &reply->History().front());
        });
}

void ChallengesClient::GetChallengeDetailsForTemplateID(const std::string& inTemplateId,
                                                        Reply<ChallengeDetails> inCallback) {
    if (!IsLoggedIn()) return;
    const ChallengeDetailRequest body{.mChallengeIDs = {inTemplateId}, .mGameId = GameId()};
    mQueue.Send<ChallengeDetailsServerResponse>(
        eGetChallengeDetail, body,
        [this, body, inCallback](RequestStatus status, const ChallengeDetailsServerResponse* reply) {
            // Reported before the result is examined, so that failures reach the waiters too. The
            // template store doesn't send a request identical to a queued one, so others may be
            // waiting for this one, and without this call they would hear nothing.
            mManager.ChallengeTemplates().EndRequest(body, status, reply);
            // The pointer refers into the reply, so a caller that needs the template later must
            // copy it. As with the single history, failure and an empty list are not reported.
            if (IsOk(status, reply) && !reply->Challenges().empty()) inCallback(status, &reply->Challenges().front());
        });
}

void ChallengesClient::GetChallengeDetailsAndHistory(const std::string& inTemplateId, const std::string& inRoomId,
                                                     Reply<ChallengeHistoryCustomDetails> inCallback) {
    // The requests run one after the other, the details being asked for only once the history is
    // there. Both pointers are dereferenced without a test because the two methods call back only
    // when they have an entry; if either began to report failures with null, checks would be
    // needed here.
    GetChallengeHistoryForRoomID(inRoomId, [=, this](RequestStatus, const ChallengeHistory* history) {
        // The history entry is copied into the lambda, because the reply that owns it may be gone
        // when the details arrive.
        GetChallengeDetailsForTemplateID(
            inTemplateId, [inCallback, history = *history](RequestStatus status, const ChallengeDetails* details) {
                const ChallengeHistoryCustomDetails joined{*details, history};
                inCallback(status, &joined);
            });
    });
}

void ChallengesClient::GetPendingChallengesInfo(const std::string& inTemplateId,
                                                Reply<ChallengesPendingServerResponse> inCallback) {
    if (!IsLoggedIn()) return;
    mQueue.Send(ePendingChallengesInfo,
                ChallengesPendingClientRequest{.mChallengeID = inTemplateId, .mAccountId = AccountId()},
                std::move(inCallback));
}

// Withdrawing, declining and timing out share one message kind, so the server learns which it was
// only from the two flags. Both rooms are strings side by side in the parameter list, with the
// challenge room first.
void ChallengesClient::CancelChallenge(const std::string& inTemplateId, const std::string& inChallengeRoomId,
                                       const std::string& inChatRoomId, bool inDecline, bool inTimeOut,
                                       const std::string& inMessageId, Reply<ServerBasicData> inCallback) {
    if (!IsLoggedIn()) return;
    const ChallengeCancelClientRequest body{.mChallengeID = inTemplateId,
                                            .mChallengeRoomID = inChallengeRoomId,
                                            .mChatRoomID = inChatRoomId,
                                            .mGameId = GameId(),
                                            .mAccountId = AccountId(),
                                            .mDecline = inDecline,
                                            .mMessageId = inMessageId,
                                            .mTimeOut = inTimeOut};
    mQueue.Send(eCancelChallenge, body, std::move(inCallback));
}

void ChallengesClient::GetChallengeMessageStatus(const std::string& inTemplateId, const std::string& inChallengeRoomId,
                                                 const std::string& inChatRoomId,
                                                 Reply<ChallengeMessageStatusResponse> inCallback) {
    if (!IsLoggedIn()) return;
    // The body declares the chat room before the challenge room, the reverse of this method's
    // parameters; the designated names keep the two from being swapped.
    const ChallengeMessageStatusRequest body{.mChallengeID = inTemplateId,
                                             .mChatRoomID = inChatRoomId,
                                             .mChallengeRoomID = inChallengeRoomId,
                                             .mGameId = GameId(),
                                             .mAccountId = AccountId()};
    mQueue.Send(eGetChallengeMessageStatus, body, std::move(inCallback));
}

void ChallengesClient::GetMutalChallengePlayedDetails(const std::string& inOpponentId,
                                                      Reply<MutualChallenegeDetailsResponse> inCallback) {
    mQueue.Send(eMutualChallengePlayedDetails,
                MutualChallenegePlayedRequest{.mFriendId = inOpponentId, .mAccountId = AccountId()},
                std::move(inCallback));
}

void ChallengesClient::GetP2PChallengers(Reply<P2PChallengersResponse> inCallback) {
    mQueue.Send(eGetP2PChallengers, ChallengesClientRequest{.mGameId = GameId(), .mAccountId = AccountId()},
                std::move(inCallback));
}

void ChallengesClient::MakeSynchronousMatch(const std::string& inOpponentId, const std::string& inRoomId,
                                            const std::string& inTemplateId, bool inInitiator, ChallengeType inType,
                                            Reply<SynchronousMatchMakingServerResponse> inCallback) {
    // The own account comes first, so the two players of a match send their lists in opposite
    // order, and code that compares them must allow for that.
    const SynchronousMatchRequest body{.mPlayers = {AccountId(), inOpponentId},
                                       .mRoomID = inRoomId,
                                       .mChallengeID = inTemplateId,
                                       .mAccountId = AccountId(),
                                       .mGameId = GameId(),
                                       .mChallengeType = inType,
                                       .mInitiator = inInitiator};
    mQueue.Send(eSynchronousMatch, body, std::move(inCallback));
}

// Asks for the id of a room and so sends none itself; the id is read from the reply with
// `RoomID()`.
void ChallengesClient::GetRoomIDForSynchronousMatch(const std::string& inTemplateId, ChallengeType inType,
                                                    Reply<SynchronousMatchResponse> inCallback) {
    const SynchronousMatchRoomRequest body{
        .mAccountId = AccountId(), .mGameId = GameId(), .mChallengeID = inTemplateId, .mChallengeType = inType};
    mQueue.Send(eGetRoomIdForSynchronous, body, std::move(inCallback));
}

}  // namespace wb::platform
