/*
 * Holds the platform's game catalogue, this game's record and the quests in memory, and sends the
 * requests that fill them. The constructor ties methods to client steps, so much of the traffic
 * starts when a step is reached, not by a direct call. The catalogue can come from a saved file,
 * and its checksum goes out with the request so that the server can answer "unchanged". Catalogue
 * replies are taken in by a hook on the queue; game and quest replies arrive through callbacks
 * that store first and then raise the event.
 */
#include "platform/client/features/games/GamesClient.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "platform/client/core/storage/LocalFileStore.h"
#include "platform/device/NotificationSchedulers.h"

namespace wb::platform {
namespace {

constexpr std::string_view kCacheFolder = "cachegms";

// The build version is part of the name, so a catalogue saved by one build is not picked up by a
// build with another version.
std::string CatalogueFile() {
    return text::Format("gms_{0}", VelquinRallSDKManager::BuildVersion());
}

}  // namespace

GamesClient::GamesClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    mCatalogue.mStatusCode = ServerStatusCode::eOk;
    On(ClientStep::eLoadFiles).Add(this, &GamesClient::LoadCatalogue);
    // The step has no caller waiting for an answer, so the callback is left empty; the reply hook
    // registered below does the storing.
    On(ClientStep::eGetAllGames).Add(this, [this] { GetAllGamesGameDetails({}); });
    On(ClientStep::eGetGameDetails).Add(this, &GamesClient::UpdateGameDetails);
    On(ClientStep::eGetQuests).Add(this, &GamesClient::UpdateQuestDetails);
    On(ClientStep::eSendPushToken).Add(this, &GamesClient::SendReceivedPushToken);
    mQueue.OnReply(ReplyStage::eGames, this, &GamesClient::UpdateAllGamesDetails);
}

void GamesClient::LoadCatalogue() {
    // Without a saved catalogue the one set up in the constructor stays; otherwise it is replaced
    // as a whole, checksum included.
    if (auto saved =
            mManager.Files().LoadSavedAPIResponse<AdvanceGameDetailsServerInfo>(kCacheFolder, CatalogueFile())) {
        mCatalogue = std::move(*saved);
    }
}

void GamesClient::GetAllGamesGameDetails(Reply<AdvanceGameDetailsServerInfo> inCallback) {
    // The checksum sent is that of the held catalogue, or an empty one when there is none. A saved
    // catalogue therefore spares a download only if it was loaded before this call.
    const PlayerGamesRequestInfo body{.mAccountId = AccountId(),
                                      .mChecksum = mCatalogue.AllGamesChecksum().value_or("")};
    // The lambda keeps a plain pointer to this client, which must outlive the pending request.
    mQueue.Send<AdvanceGameDetailsServerInfo>(
        ServerMessageType::eGetAllGamesDetails, body,
        [this, inCallback](RequestStatus status, const AdvanceGameDetailsServerInfo* reply) {
            if (status != RequestStatus::eSuccess || !inCallback) return inCallback(status, reply);
            // The hook has just brought the held catalogue up to date; an unchanged reply carries no details.
            AdvanceGameDetailsServerInfo held;
            held.mStatusCode = ServerStatusCode::eOk;
            held.SetGameViewOrderAndAllGamesDetail(GamesViewOrder(), AllGamesDetails());
            // The callback gets a pointer to a local object, so a receiver that wants the data
            // later has to copy it.
            inCallback(status, &held);
        });
}

void GamesClient::UpdateAllGamesDetails(const IAllGamesInfo& inReply) {
    // With "a1" held, a reply with "a1" touches neither memory nor file, while "b2" replaces
    // checksum, order and details together. The file is written last, so that the saved checksum
    // belongs to the saved details.
    if (inReply.AllGamesChecksum() != mCatalogue.AllGamesChecksum()) {
        mCatalogue.mChecksum = inReply.AllGamesChecksum();
        mCatalogue.SetGameViewOrderAndAllGamesDetail(inReply.GamesViewOrder(), inReply.AdvanceDetails());
        mManager.Files().SaveAPIResponseToFile(kCacheFolder, CatalogueFile(), mCatalogue);
    }
    // Raised for an unchanged catalogue too, so listeners can't take it as a sign of new data.
    OnAllGamesInfoUpdate.Raise(AllGamesDetails());
}

const AdvanceGameDetails* GamesClient::GetGameDetails(const std::string& inGameId) const {
    // The result points into the held catalogue, so don't keep it across a reply that replaces the
    // list.
    const auto game = std::ranges::find(AllGamesDetails(), inGameId, &AdvanceGameDetails::mGameId);
    return game == AllGamesDetails().end() ? nullptr : &*game;
}

void GamesClient::GetGameDetails(Reply<BasicGameDetailServerInfo> inCallback) {
    mQueue.Send(ServerMessageType::eGetGameDetail, BasicGameRequestData{.mGameId = GameId()}, std::move(inCallback));
}

void GamesClient::UpdateGameDetailsResponse(RequestStatus inStatus, const BasicGameDetailServerInfo* inReply) {
    // A failed reply leaves the earlier record in place and raises nothing.
    if (!IsOk(inStatus, inReply)) return;
    // A good reply without a record empties the held one, and says so.
    mBasicGameDetails = inReply->Details();
    OnGameBasicDetailUpdate.Raise(GameDetail());
}

void GamesClient::GetQuestDetails(Reply<QuestsDetailServerInfo> inCallback) {
    mQueue.Send(ServerMessageType::eQuestDetails, AccountAndGame(), std::move(inCallback));
}

void GamesClient::UpdateQuestDetails() {
    // The sign-in check sits here and not in GetQuestDetails, so a direct call to that method
    // sends its request regardless.
    if (IsLoggedIn()) GetQuestDetails({this, &GamesClient::UpdateQuestDetailsResponse});
}

void GamesClient::UpdateQuestDetailsResponse(RequestStatus inStatus, const QuestsDetailServerInfo* inReply) {
    if (!IsOk(inStatus, inReply)) return;
    mQuestDetails = *inReply;
    OnQuestDetailUpdate.Raise(*mQuestDetails);
}

void GamesClient::GetPlayerSavedDetails(Reply<PlayerSavedData> inCallback) {
    if (IsLoggedIn()) mQueue.Send(ServerMessageType::eGetPlayerSavedDetails, AccountAndGame(), std::move(inCallback));
}

void GamesClient::SendReceivedPushToken() {
    // The host app may have given no push receiver. An empty token is stopped in
    // SendPushTokenToServer.
    if (const auto& receiver = mManager.Setup().mPushNotificationReceiver)
        SendPushTokenToServer(receiver->PushToken(), {});
}

void GamesClient::SendPushTokenToServer(const std::string& inToken, Reply<ServerBasicData> inCallback) {
    if (!IsLoggedIn() || inToken.empty()) return;
    mQueue.Send(ServerMessageType::eRegisterPushToken,
                PushTokenRequest{.mAccountId = AccountId(), .mPushToken = inToken}, std::move(inCallback));
    // Tells that the request was queued, not that the server accepted the token; the outcome
    // reaches the callback alone.
    OnPushTokenQueued.Raise(inToken);
}

void GamesClient::ReviewGame(bool inLiked, const std::string& inMessage, Reply<ServerBasicData> inCallback) {
    // Feedback needs both an account and a game to belong to. An empty message is let through, so
    // a bare like or dislike can be sent.
    if (!IsLoggedIn() || GameId().empty()) return;
    mQueue.Send(ServerMessageType::eReviewGame, PlayerGameFeedbackRequest{AccountAndGame(), inMessage, inLiked},
                std::move(inCallback));
}

void GamesClient::GetZorvaneGameWinnersList(Reply<ZorvaneTournamentWinnerServerInfo> inCallback) {
    mQueue.Send(ServerMessageType::eZorvaneWinnersDetail, AccountAndGame(), std::move(inCallback));
}

}  // namespace wb::platform
