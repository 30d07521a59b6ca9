#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/challenges/ChallengeReplies.h"

namespace wb::platform {

struct ChallengesClientRequest;

/// Peer challenges from the list to the result. While nobody is signed in a call does nothing and never calls back,
/// except for the last group. The templates are kept by ChallengeTemplateStore, the active challenge by ContestClient.
class ChallengesClient : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

    void GetAllChallenges(ChallengeType inType, Reply<ChallengeDetailsServerResponse> inCallback);
    /// Returns the categories that it asks for.
    std::vector<std::string> GetAllChallengesByCategories(ChallengeType inType,
                                                          Reply<ChallengeDetailsServerResponse> inCallback);

    /// Whether a new player who won this challenge (null: none) would stay within the limit for winnings against bots.
    bool IsBotMatchRequired(const ChallengeDetails* inTemplate) const;
    void MakeMatchForChallenge(const std::string& inTemplateId, const std::string& inRoomId, bool inFTUEMode,
                               ChallengeType inType, Reply<MatchMakingServerResponse> inCallback);
    void JoinChallengeRoom(const std::string& inTemplateId, const std::string& inRoomId, ChallengeType inType,
                           Reply<MatchMakingServerResponse> inCallback);

    /// The opponent's score is sent only when the opponent aborted.
    void SubmitChallengeScore(const std::string& inTemplateId, const std::string& inRoomId, std::int64_t inScore,
                              std::int64_t inDuration, std::int64_t inLevel, ScorePoints inPlayPattern,
                              std::int64_t inStartTimestamp, std::int64_t inEndTimestamp, std::int64_t inOpponentScore,
                              bool inAborted, Reply<ChallengeSubmitScoreResponse> inCallback);
    void SubmitChallengeScoreOnOpponentAbort(const std::string& inTemplateId, const std::string& inRoomId,
                                             std::int64_t inScore, std::int64_t inDuration, std::int64_t inLevel,
                                             ScorePoints inPlayPattern, std::int64_t inStartTimestamp,
                                             std::int64_t inEndTimestamp, std::int64_t inOpponentScore,
                                             Reply<ChallengeSubmitScoreResponse> inCallback);
    void SubmitChallengeScoreOld(const std::string& inTemplateId, const std::string& inRoomId, std::int64_t inScore,
                                 std::int64_t inDuration, std::int64_t inLevel,
                                 Reply<ChallengeSubmitScoreResponse> inCallback);
    void GetChallengeResult(const std::string& inTemplateId, const std::string& inRoomId,
                            Reply<ChallengeSubmitScoreResponse> inCallback);
    void QuitChallenge(const std::string& inTemplateId, const std::string& inRoomId, Reply<ServerBasicData> inCallback);

    void GetChallengeHistoryDetails(int inPage, int inCount, Reply<ChallengesHistoryServerDetails> inCallback);
    /// A page joined with its templates. A challenge whose template the server no longer knows is left out.
    void GetChallengeCompleteHistoryDetails(int inPage, int inCount, Reply<ChallengeHistoryCompleteDetails> inCallback);
    /// These three call back only when they have what was asked for.
    void GetChallengeHistoryForRoomID(const std::string& inRoomId, Reply<ChallengeHistory> inCallback);
    void GetChallengeDetailsForTemplateID(const std::string& inTemplateId, Reply<ChallengeDetails> inCallback);
    void GetChallengeDetailsAndHistory(const std::string& inTemplateId, const std::string& inRoomId,
                                       Reply<ChallengeHistoryCustomDetails> inCallback);

    void GetPendingChallengesInfo(const std::string& inTemplateId, Reply<ChallengesPendingServerResponse> inCallback);
    void CancelChallenge(const std::string& inTemplateId, const std::string& inChallengeRoomId,
                         const std::string& inChatRoomId, bool inDecline, bool inTimeOut,
                         const std::string& inMessageId, Reply<ServerBasicData> inCallback);
    void GetChallengeMessageStatus(const std::string& inTemplateId, const std::string& inChallengeRoomId,
                                   const std::string& inChatRoomId, Reply<ChallengeMessageStatusResponse> inCallback);

    /// These are sent whoever is signed in.
    void GetMutalChallengePlayedDetails(const std::string& inOpponentId,
                                        Reply<MutualChallenegeDetailsResponse> inCallback);
    void GetP2PChallengers(Reply<P2PChallengersResponse> inCallback);
    void MakeSynchronousMatch(const std::string& inOpponentId, const std::string& inRoomId,
                              const std::string& inTemplateId, bool inInitiator, ChallengeType inType,
                              Reply<SynchronousMatchMakingServerResponse> inCallback);
    void GetRoomIDForSynchronousMatch(const std::string& inTemplateId, ChallengeType inType,
                                      Reply<SynchronousMatchResponse> inCallback);

    /// For the engagement reports.
    Event<> OnScoreQueued;
    /// Set by whoever keeps the campaigns: the categories that they name for a game.
    std::function<std::vector<std::string>(const std::string& inGameId)> CampaignCategories;

private:
    /// Adds the account and the game.
    template <class T>
    void SendAsPlayer(ServerMessageType inKind, ChallengesClientRequest inBody, Reply<T> inCallback);
};

}  // namespace wb::platform
