#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/OrderedMap.h"
#include "engine/core/Event.h"
#include "game/legacy/ChallengeData.h"
#include "game/legacy/FacebookInterface.h"
#include "game/legacy/ServerInterface.h"

namespace wb::game {

/// Challenges between friends of the social network: those the player can send, those received, and the tallies.
/// Nothing happens until `FacebookInterface` answers.
class ChallengeFriendManager final : public SharedService<ChallengeFriendManager> {
public:
    using SendSide = OrderedMap<std::string, ChallengeData>;
    using AcceptSide = std::optional<std::vector<ChallengeData>>;

    static constexpr char kObjectName[] = "FacebookInterface";

    /// The send side, or the accept side, has been answered for, successfully or not.
    static inline Event<> OnChallengeFriendDataFetchComplete;
    static inline Event<> OnReceiveAcceptRequestDataFetchComplete;
    static inline Event<> OnNotLoggedinToFacebook;
    /// Whether the server took a challenge that was created or updated.
    static inline Event<bool> OnChallengeWritten;

    /// The received challenges that wait for the player.
    static int m_noAcceptableChallanges() { return GlobalRef ? GlobalRef->m_pendingCount : 0; }

    /// By the friend's id.
    SendSide& sendingDict() { return m_sendingDict; }
    /// Absent until the server has answered.
    AcceptSide& acceptRequestList() { return m_acceptRequestList; }

    // The player's selection.
    eChallengeMode currentChallangeMode() const { return m_currentChallangeMode; }
    void SetCurrentChallangeMode(eChallengeMode mode) { m_currentChallangeMode = mode; }
    const std::string& challangingFBID() const { return m_challangingFBID; }
    void SetChallangingFBID(std::string id) { m_challangingFBID = std::move(id); }
    int acceptingChallangeEntryIndex() const { return m_acceptingChallangeEntryIndex; }
    void SetAcceptingChallangeEntryIndex(int index) { m_acceptingChallangeEntryIndex = index; }
    /// The entry that the three above name; null when there is none.
    ChallengeData* SelectedChallenge();

    int myScore() const { return m_myScore; }
    void SetMyScore(int score) { m_myScore = score; }
    int totalGamesWon() const { return m_totalGamesWon; }
    int totalGamesLost() const { return m_totalGamesLost; }
    int totalSentChallanges() const { return m_totalSentChallanges; }
    bool hasLoadedChallanges() const { return m_hasLoadedChallanges; }
    void SetHasLoadedChallanges(bool hasLoaded) { m_hasLoadedChallanges = hasLoaded; }

    /// Fetches the friends and then the accept side; with `checkFbStatus` it logs in first where needed.
    void GetChallangeData(bool checkFbStatus) { StartRoutine(GetFBChallanges(checkFbStatus)); }
    void GetSendChallanges() { StartRoutine(GetSendChallangeCR()); }
    /// Brings the number of waiting challenges up to date.
    void CheckForAcceptChallanges(bool checkWithAcessFlag) { StartRoutine(GetAcceptChallange(checkWithAcessFlag)); }

    void GetFriendsDetails();
    void CreateChallengeFbUserList(const std::vector<FacebookUser>& list);
    void GetChallenges(eChallengeMode inChallengeState, const std::string& inFBID);

    void CreateChallenge(const ChallengeData& data);
    void UpdateChallenge(const ChallengeData& data);
    void DeleteChallenge(const std::string& /*inDocumentID*/) {}

    /// Takes the score of the race that has just ended.
    void SyncWithGameStats();
    /// Sends or settles the selected challenge with that score.
    void OnGameComplete() { StartRoutine(OnFBChallengeGameComplete()); }

private:
    Routine GetFBChallanges(bool checkFbStatus);
    Routine GetAllChallenges() { return QuerySoon(eChallengeMode::eChallengeMode_Accept); }
    Routine GetSendChallangeCR() { return QuerySoon(eChallengeMode::eChallengeMode_Send); }
    Routine QuerySoon(eChallengeMode side);
    Routine GetAcceptChallange(bool checkWithAcessFlag);
    Routine OnFBChallengeGameComplete();

    void SubmitBestScoreThenFetchFriends(std::int64_t bestScore);
    void OnReceiveSentRequestComplete(const ServerResponse& response);
    void OnReceiveAcceptRequestComplete(const ServerResponse& response);
    void SendChallenge(ChallengeData& entry);
    void SettleChallenge(ChallengeData entry);

    int m_myScore = 0;
    SendSide m_sendingDict;
    AcceptSide m_acceptRequestList;
    eChallengeMode m_currentChallangeMode = eChallengeMode::eChallengeMode_UnKnown;
    std::string m_challangingFBID;
    int m_acceptingChallangeEntryIndex = 0;
    int m_totalGamesWon = 0;
    int m_totalGamesLost = 0;
    int m_totalSentChallanges = 0;
    int m_pendingCount = 0;
    bool m_hasLoadedChallanges = false;
};

}  // namespace wb::game
