/*
 * Runs the exchange of score challenges between the player and friends as a chain of delayed
 * routines and callbacks. A fetch submits the best score, rebuilds the friend list and then
 * queries the received challenges; the sent ones are queried separately and merged into that
 * friend list, so the list has to exist first. After a race, the selected entry is either sent
 * with the player's score or settled against it, and the result is written to the server. Both
 * query handlers add to the same totals, which are reset only when the friend list is rebuilt.
 */
#include "game/legacy/ChallengeFriendManager.h"

#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "game/shell/state/ControlSystem.h"

namespace wb::game {
namespace {

using enum eChallengeMode;

constexpr float kTaskDelaySeconds = 0.5f;

// Can be empty, so callers test it before they dereference it.
const std::optional<FacebookUser>& Player() {
    return FacebookInterface::SharedInstance().loggedInUser();
}

/// The challenges of a query's answer, each named after the party that is not the player.
std::vector<ChallengeData> ReadRecords(const ServerResponse& response, eChallengeMode side) {
    // A record keeps the challenger under the p keys and the challenged under the o keys. In a
    // sent challenge the player is the challenger, so the friend is read from oName and oFBID.
    const bool isSent = side == eChallengeMode_Send;
    std::vector<ChallengeData> entries;
    for (const json::Value& record : response.m_data.Items()) {
        if (!record.IsObject()) continue;
        ChallengeData& entry = entries.emplace_back(record[isSent ? "oName" : "pName"].AsString(),
                                                    record[isSent ? "oFBID" : "pFBID"].AsString());
        entry.documentID = record["documentID"].AsString();
        entry.challengeScore = ServerInterface::ReadNumber(record["cScore"]);
        entry.gamesWon = ServerInterface::ReadNumber(record["gWon"]);
        entry.gamesLost = ServerInterface::ReadNumber(record["gLost"]);
        entry.hasDatabaseEntry = true;
        entry.gameState = static_cast<eChallengeGameState>(ServerInterface::ReadNumber(record["gState"]));
        entry.challengeState = side;
        entry.lastGameState = static_cast<eLastGameState>(ServerInterface::ReadNumber(record["gLastGame"]));
        entry.lastGamePlyrScore = ServerInterface::ReadNumber(record["gLastGamePScore"]);
        entry.lastGameOppScore = ServerInterface::ReadNumber(record["gLastGameOScore"]);
        entry.lastUpdatedDate = record["uTime"].AsString();
    }
    return entries;
}

// Mirrors ReadRecords: the player goes under the p keys when sending and under the o keys when
// accepting. Only the identities swap; scores and tallies are the challenger's on both sides and
// go out unchanged. The document id is left out because a new record has none yet, and
// UpdateChallenge adds it.
json::Value WriteRecord(const ChallengeData& data, const FacebookUser& player, eChallengeMode side) {
    const bool isSent = side == eChallengeMode_Send;
    return json::Value::Object({{"pName", isSent ? player.m_name : data.playerName},
                                {"pFBID", isSent ? player.m_id : data.playerFBID},
                                {"oName", isSent ? data.playerName : player.m_name},
                                {"oFBID", isSent ? data.playerFBID : player.m_id},
                                {"cScore", data.challengeScore},
                                {"gState", static_cast<int>(data.gameState)},
                                {"gLastGame", static_cast<int>(data.lastGameState)},
                                {"gLastGamePScore", data.lastGamePlyrScore},
                                {"gLastGameOScore", data.lastGameOppScore},
                                {"gWon", data.gamesWon},
                                {"gLost", data.gamesLost}});
}

int CountPending(const std::vector<ChallengeData>& entries) {
    return static_cast<int>(std::ranges::count_if(entries, &ChallengeData::IsPending));
}

/// The tallies come from the server, so a sum must not overflow.
void AddTo(int& total, int amount) {
    // The sum is formed as a double, which holds it exactly: 2147483647 + 1 becomes 2147483648,
    // where int arithmetic would already have overflowed.
    total = text::RoundToInt(static_cast<double>(total) + amount);
}

}  // namespace

// The result points into the manager's own containers, so use it before they change. An unknown
// mode gives null, as do a friend id that is not listed, a list not yet received and an index
// outside it.
ChallengeData* ChallengeFriendManager::SelectedChallenge() {
    if (m_currentChallangeMode == eChallengeMode_Send) {
        const auto entry = m_sendingDict.find(m_challangingFBID);
        return entry != m_sendingDict.end() ? &entry->second : nullptr;
    }
    const int index = m_acceptingChallangeEntryIndex;
    const bool isListed = m_acceptRequestList && index >= 0 && index < std::ssize(*m_acceptRequestList);
    return m_currentChallangeMode == eChallengeMode_Accept && isListed ? &(*m_acceptRequestList)[index] : nullptr;
}

Routine ChallengeFriendManager::GetFBChallanges(bool checkFbStatus) {
    co_await WaitSeconds(kTaskDelaySeconds);
    const std::int64_t bestScore = ControlSystem::SharedInstance().GetHighestScoreInLifetime();
    FacebookInterface& facebook = FacebookInterface::SharedInstance();
    if (!checkFbStatus || facebook.isSessionValid()) co_return SubmitBestScoreThenFetchFriends(bestScore);
    // The routine does not wait for the login, so the callback carries its own copy of the score.
    facebook.login(Guard(this, [this, bestScore](const std::any& answer) {
        if (IsYes(answer)) {
            SubmitBestScoreThenFetchFriends(bestScore);
        } else {
            OnNotLoggedinToFacebook.Raise();
        }
    }));
}

// Each request starts in the callback of the one before, which fixes the order: details, score,
// friends. The first two answers are not examined, so what they contain does not stop the chain.
void ChallengeFriendManager::SubmitBestScoreThenFetchFriends(std::int64_t bestScore) {
    FacebookInterface::SharedInstance().getMyDetails(Guard(this, [this, bestScore](const std::any&) {
        FacebookInterface::SharedInstance().submitMyScore(
            bestScore, Guard(this, [this](const std::any&) { GetFriendsDetails(); }));
    }));
}

// An answer without a friend list leaves the present entries alone and starts no query.
void ChallengeFriendManager::GetFriendsDetails() {
    FacebookInterface::SharedInstance().getFriendsScore(Guard(this, [this](const std::any& answer) {
        if (const auto* friends = FacebookInterface::AllFriendsIn(answer)) CreateChallengeFbUserList(*friends);
    }));
}

void ChallengeFriendManager::CreateChallengeFbUserList(const std::vector<FacebookUser>& list) {
    m_sendingDict.clear();
    m_acceptRequestList.reset();
    for (const FacebookUser& user : list) {
        if (!Player() || user.m_id != Player()->m_id) m_sendingDict[user.m_id] = ChallengeData(user.m_name, user.m_id);
    }
    // The query handlers add to these totals, so without the reset a second fetch would count the
    // same games twice.
    m_totalGamesWon = m_totalGamesLost = m_totalSentChallanges = 0;
    StartRoutine(GetAllChallenges());
}

Routine ChallengeFriendManager::QuerySoon(eChallengeMode side) {
    co_await WaitSeconds(kTaskDelaySeconds);
    // Tested after the wait, because the login may have changed meanwhile.
    if (Player()) {
        GetChallenges(side, Player()->m_id);
    } else {
        OnNotLoggedinToFacebook.Raise();
    }
}

void ChallengeFriendManager::GetChallenges(eChallengeMode inChallengeState, const std::string& inFBID) {
    ServerInterface& server = ServerInterface::SharedInstance();
    if (inChallengeState == eChallengeMode_Accept) {
        server.FCQueryRecord(inFBID, ServerInterface::kByOpponent,
                             Guard(this, &ChallengeFriendManager::OnReceiveAcceptRequestComplete));
    } else if (inChallengeState == eChallengeMode_Send) {
        server.FCQueryRecord(inFBID, ServerInterface::kByChallenger,
                             Guard(this, &ChallengeFriendManager::OnReceiveSentRequestComplete));
    }
}

void ChallengeFriendManager::OnReceiveSentRequestComplete(const ServerResponse& response) {
    if (response.IsSuccess()) {
        for (const ChallengeData& entry : ReadRecords(response, eChallengeMode_Send)) {
            // Only friends in the current list count; records of anyone else add nothing to the
            // totals. If one friend has several records, the last one stays in the map while the
            // tallies of all are summed.
            if (!m_sendingDict.contains(entry.playerFBID)) continue;
            m_sendingDict[entry.playerFBID] = entry;
            AddTo(m_totalGamesWon, entry.gamesWon);
            AddTo(m_totalGamesLost, entry.gamesLost);
            // A record with 3 won, 2 lost and one game pending adds 6.
            for (int sent : {entry.gamesWon, entry.gamesLost, entry.IsPending() ? 1 : 0})
                AddTo(m_totalSentChallanges, sent);
        }
        m_hasLoadedChallanges = true;
    }
    OnChallengeFriendDataFetchComplete.Raise();
}

void ChallengeFriendManager::OnReceiveAcceptRequestComplete(const ServerResponse& response) {
    // Cleared first, so a failed answer leaves no challenges waiting.
    m_pendingCount = 0;
    if (response.IsSuccess()) {
        m_acceptRequestList = ReadRecords(response, eChallengeMode_Accept);
        m_pendingCount = CountPending(*m_acceptRequestList);
        for (const ChallengeData& entry : *m_acceptRequestList) {
            // Crossed over because the tallies are the challenger's and the player is the opponent
            // here: a record with 4 won and 1 lost adds 1 win and 4 losses for the player.
            AddTo(m_totalGamesWon, entry.gamesLost);
            AddTo(m_totalGamesLost, entry.gamesWon);
        }
    }
    OnReceiveAcceptRequestDataFetchComplete.Raise();
}

Routine ChallengeFriendManager::GetAcceptChallange(bool checkWithAcessFlag) {
    co_await WaitSeconds(kTaskDelaySeconds);
    FacebookInterface& facebook = FacebookInterface::SharedInstance();
    if (!facebook.isSessionValid()) co_return;
    // Refreshes only the count; the list and the totals stay as they are. A failed answer keeps
    // the earlier count.
    const auto count = Guard(this, [this](const ServerResponse& response) {
        if (response.IsSuccess()) m_pendingCount = CountPending(ReadRecords(response, eChallengeMode_Accept));
    });
    facebook.getMyDetails([count, checkWithAcessFlag](const std::any&) {
        if (!Player()) return;
        ServerInterface::SharedInstance().FCQueryRecord(Player()->m_id, ServerInterface::kByOpponent, count);
        if (checkWithAcessFlag) storage::prefs::SetInt("HasFetchedChallengeData", 1);
    });
}

// The answer brings the new record's id, but the entry keeps its own: until a query of the sent challenges brings
// the id, each further challenge to this friend is a new record.
void ChallengeFriendManager::CreateChallenge(const ChallengeData& data) {
    if (!Player()) return OnChallengeWritten.Raise(false);
    ServerInterface::SharedInstance().FCCreateRecord(
        WriteRecord(data, *Player(), eChallengeMode_Send),
        [](const ServerResponse& response) { OnChallengeWritten.Raise(response.IsSuccess()); });
}

void ChallengeFriendManager::UpdateChallenge(const ChallengeData& data) {
    // The mode decides under which keys the player is written, so without one there is nothing to
    // write, and no event is raised.
    if (m_currentChallangeMode == eChallengeMode_UnKnown) return;
    if (!Player()) return OnChallengeWritten.Raise(false);
    json::Value record = WriteRecord(data, *Player(), m_currentChallangeMode);
    record.Set("documentID", data.documentID);
    ServerInterface::SharedInstance().FCUpdateRecord(
        std::move(record), [](const ServerResponse& response) { OnChallengeWritten.Raise(response.IsSuccess()); });
}

// Has to run before the wait in OnFBChallengeGameComplete ends, since the score is read only then.
void ChallengeFriendManager::SyncWithGameStats() {
    m_myScore = text::RoundToInt(static_cast<double>(ControlSystem::SharedInstance().GetSessionScore()));
}

Routine ChallengeFriendManager::OnFBChallengeGameComplete() {
    co_await WaitSeconds(kTaskDelaySeconds);
    if (m_currentChallangeMode == eChallengeMode_UnKnown) co_return;
    // Looked up after the wait, so the pointer is fresh and no suspension comes between the lookup
    // and its use.
    ChallengeData* entry = SelectedChallenge();
    if (!entry) {
        OnChallengeWritten.Raise(false);
    } else if (m_currentChallangeMode == eChallengeMode_Send) {
        SendChallenge(*entry);
    } else {
        SettleChallenge(*entry);
    }
}

// Works on the stored entry itself, so the list shows the new score and the pending state before
// the server answers.
void ChallengeFriendManager::SendChallenge(ChallengeData& entry) {
    entry.challengeScore = m_myScore;
    entry.gameState = eChallengeGameState::eChallengeGameState_Pending;
    if (entry.documentID.empty()) {
        CreateChallenge(entry);
    } else {
        UpdateChallenge(entry);
    }
}

// Takes a copy because the original sits in the list and is destroyed by the erase below, before
// UpdateChallenge reads the entry.
void ChallengeFriendManager::SettleChallenge(ChallengeData entry) {
    if (entry.challengeScore == m_myScore) {
        entry.lastGameState = eLastGameState::eLastGameState_Draw;
    } else {
        // With 120 to beat and 90 scored, the challenger wins: the entry gains a win and the state
        // Won, while the player's own total gains a loss. A draw changes no tally.
        const bool challengerWon = entry.challengeScore > m_myScore;
        AddTo(challengerWon ? entry.gamesWon : entry.gamesLost, 1);
        AddTo(challengerWon ? m_totalGamesLost : m_totalGamesWon, 1);
        entry.lastGameState = challengerWon ? eLastGameState::eLastGameState_Won : eLastGameState::eLastGameState_Lost;
        entry.lastGamePlyrScore = entry.challengeScore;
        entry.lastGameOppScore = m_myScore;
    }
    --m_pendingCount;
    entry.gameState = eChallengeGameState::eChallengeGameState_Over;
    // The index was checked by SelectedChallenge just before, and nothing in between alters the
    // list.
    m_acceptRequestList->erase(m_acceptRequestList->begin() + m_acceptingChallangeEntryIndex);
    UpdateChallenge(entry);
}

}  // namespace wb::game
