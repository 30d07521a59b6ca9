#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/games/GameRecords.h"

namespace wb::platform {

/// The catalogue of the platform's games, this game's record, the quests, and the small requests about the game.
class GamesClient : public ClientFamily {
public:
    explicit GamesClient(VelquinRallSDKManager& inManager);

    /// On success the callback gets the whole held catalogue, also when the server said "unchanged".
    void GetAllGamesGameDetails(Reply<AdvanceGameDetailsServerInfo> inCallback);
    /// Known from the last run until the server has answered.
    const std::vector<AdvanceGameDetails>& AllGamesDetails() const { return mCatalogue.AdvanceDetails(); }
    const std::vector<std::string>& GamesViewOrder() const { return mCatalogue.GamesViewOrder(); }
    /// Null when the catalogue has no such game.
    const AdvanceGameDetails* GetGameDetails(const std::string& inGameId) const;
    Event<const std::vector<AdvanceGameDetails>&> OnAllGamesInfoUpdate;

    /// A `Get` only asks; the `Update` beside it holds the answer and raises the event. Null until then.
    void GetGameDetails(Reply<BasicGameDetailServerInfo> inCallback);
    void UpdateGameDetails() { GetGameDetails({this, &GamesClient::UpdateGameDetailsResponse}); }
    const BasicGameDetails* GameDetail() const { return mBasicGameDetails ? &*mBasicGameDetails : nullptr; }
    /// Null when a good reply came without a record.
    Event<const BasicGameDetails*> OnGameBasicDetailUpdate;

    void GetQuestDetails(Reply<QuestsDetailServerInfo> inCallback);
    void UpdateQuestDetails();
    const QuestsDetailServerInfo* QuestDetails() const { return mQuestDetails ? &*mQuestDetails : nullptr; }
    Event<const QuestsDetailServerInfo&> OnQuestDetailUpdate;

    /// These do nothing, and never call back, while nobody is signed in.
    void GetPlayerSavedDetails(Reply<PlayerSavedData> inCallback);
    void SendPushTokenToServer(const std::string& inToken, Reply<ServerBasicData> inCallback);
    void ReviewGame(bool inLiked, const std::string& inMessage, Reply<ServerBasicData> inCallback);
    /// For the engagement reports.
    Event<const std::string&> OnPushTokenQueued;

    void GetZorvaneGameWinnersList(Reply<ZorvaneTournamentWinnerServerInfo> inCallback);

private:
    void LoadCatalogue();
    void UpdateAllGamesDetails(const IAllGamesInfo& inReply);
    void UpdateGameDetailsResponse(RequestStatus inStatus, const BasicGameDetailServerInfo* inReply);
    void UpdateQuestDetailsResponse(RequestStatus inStatus, const QuestsDetailServerInfo* inReply);
    void SendReceivedPushToken();
    BasicGameRequestData AccountAndGame() const { return {.mAccountId = AccountId(), .mGameId = GameId()}; }

    AdvanceGameDetailsServerInfo mCatalogue;
    std::optional<BasicGameDetails> mBasicGameDetails;
    std::optional<QuestsDetailServerInfo> mQuestDetails;
};

}  // namespace wb::platform
