/*
 * Runs one player's side of a challenge room: it joins the room by its id or creates it, publishes
 * the player's score there and reads the opponent's. Connect opens a session by setting
 * mIsConnecting, and the room events depend on that flag: a join goes out only while it is set,
 * and OnLeftRoom uses it to tell a lost room from a wanted exit. OnFrame drives the room client
 * and two countdowns, one for an opponent who has left and one for the player's own reconnecting.
 */
#include "platform/screens/challenges/rooms/ChallengeLobbyCreation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {
namespace {

constexpr const char* kPlayerScoreField = "pz_score";
constexpr const char* kPlayerGameOver = "pz_gameover";
constexpr const char* kRoomId = "pz_room";

constexpr std::chrono::seconds kPlayerTtl(70);
constexpr std::chrono::minutes kEmptyRoomTtl(5);

}  // namespace

WB_REGISTER_COMPONENT(ChallengeLobbyCreation);

void ChallengeLobbyCreation::OnCreated() {
    mService.Connected.Add(this, &ChallengeLobbyCreation::OnConnectedToMaster);
    mService.JoinFailed.Add(this, &ChallengeLobbyCreation::OnJoinRoomFailed);
    mService.Joined.Add(this, &ChallengeLobbyCreation::OnJoinedRoom);
    mService.PlayerEntered.Add(this, &ChallengeLobbyCreation::OnPlayerEnteredRoom);
    mService.PlayerLeft.Add(this, &ChallengeLobbyCreation::OnPlayerLeftRoom);
    mService.LeftRoom.Add(this, &ChallengeLobbyCreation::OnLeftRoom);
}

// A call during an open session is ignored, arguments included, until Disconnect ends it. What the
// last session left is reset first: an old mOpponentPreviousScore would otherwise outlive its
// opponent, because GetOpponentsScore keeps the highest value.
void ChallengeLobbyCreation::Connect(const std::string& inRoomId, std::string_view inGameVersion,
                                     std::uint8_t inMaxPlayerCount) {
    if (mIsConnecting) return;
    mOpponentPreviousScore = kNoScore;
    mRemainingTimeToLockTheRoom = mRemainingTimeToAttemptReconnect = 0;
    mGameOver = mIsSyncGamePlay = mIsOpponentJoined = mIsOpponentLeft = mTimeOutDisconnect = false;
    mGameVersion = inGameVersion;
    mRoomId = inRoomId;
    mMaxPlayersPerRoom = inMaxPlayerCount;
    mIsConnecting = true;

    // The last session may still be on its way out.
    if (mService.IsInLobby()) return mService.JoinRoom(mRoomId);
    mService.Connect(storage::settings::Text("rooms.address"), mGameVersion);
}

void ChallengeLobbyCreation::Disconnect() {
    if (!mIsConnecting) return;
    // mIsConnecting has to be false before the room is left, or OnLeftRoom would take the exit for
    // a loss and start reconnecting.
    mIsConnecting = mIsOpponentLeft = mTimeOutDisconnect = false;
    mRemainingTimeToLockTheRoom = mRemainingTimeToAttemptReconnect = 0;
    LeaveChallenge();
}

// Inside a room this is the first of two steps: OnLeftRoom closes the connection afterwards,
// provided the session is over by then.
void ChallengeLobbyCreation::LeaveChallenge() {
    if (mService.IsInRoom()) return mService.LeaveRoom();
    mService.Disconnect();
}

void ChallengeLobbyCreation::OnConnectedToMaster() {
    if (mIsConnecting) mService.JoinRoom(mRoomId);
}

void ChallengeLobbyCreation::OnJoinRoomFailed(rooms::JoinError inError, const std::string&) {
    if (inError != rooms::JoinError::RoomDoesNotExist) return;

    // Or joins it after all: both players find it missing when they are paired at the same moment.
    mService.JoinOrCreateRoom(
        mRoomId, {.maxPlayers = mMaxPlayersPerRoom, .playerTtl = kPlayerTtl, .emptyRoomTtl = kEmptyRoomTtl});
}

void ChallengeLobbyCreation::OnJoinedRoom() {
    mTimeOutDisconnect = false;
    mService.SetOwnProperties(json::Value::Object({{kRoomId, mRoomId}}));
    // A rejoin publishes 0 here too. The opponent's GetOpponentsScore keeps the highest score it
    // has read, and a set mGameOver is sent again, so neither goes back.
    SetPlayerScore(0, false);
    AnnounceIfFull();
}

void ChallengeLobbyCreation::OnPlayerEnteredRoom(const rooms::Player&) {
    mIsOpponentJoined = true;
    mIsOpponentLeft = false;
    mRemainingTimeToLockTheRoom = SDK().MirvoSDKSettings().RoomLockTime();
    AnnounceIfFull();
}

void ChallengeLobbyCreation::AnnounceIfFull() {
    if (!IsRoomFull()) return;
    mIsOpponentJoined = mIsSyncGamePlay = true;
    OnPhotonConnectionComplete({true});
}

void ChallengeLobbyCreation::OnPlayerLeftRoom(const rooms::Player& inPlayer) {
    if (!IsOpponent(inPlayer)) return;
    OnPhotonOpponentleft({true});
    mRemainingTimeToLockTheRoom = SDK().MirvoSDKSettings().RoomLockTime();
    mIsOpponentLeft = true;
}

void ChallengeLobbyCreation::OnLeftRoom() {
    if (mIsConnecting) {
        mRemainingTimeToAttemptReconnect = SDK().MirvoSDKSettings().MaxTimeToReconnect();
        mTimeOutDisconnect = true;
    } else {
        mIsOpponentLeft = false;
        mService.Disconnect();
    }
}

void ChallengeLobbyCreation::OnFrame() {
    // Polled even without a session, because after Disconnect the exit from the room still has to
    // reach OnLeftRoom.
    mService.Poll();
    if (!mIsConnecting) return;
    if (IsRoomFull()) mIsSyncGamePlay = true;
    CountDownToLock();
    TryToReconnect();
}

// Closes the room to newcomers on the frame where the time crosses zero, if this player is alone
// in it. With 0.02 s left and a frame of 0.03 s the rest becomes -0.01, and the first test then
// stops later calls.
void ChallengeLobbyCreation::CountDownToLock() {
    if (!mIsOpponentLeft || mRemainingTimeToLockTheRoom <= 0) return;
    mRemainingTimeToLockTheRoom -= Time::Delta();
    const rooms::Room* room = mService.CurrentRoom();
    if (mRemainingTimeToLockTheRoom <= 0 && room && room->PlayerCount() == 1) mService.SetRoomOpen(false);
}

// Asks again on each frame until OnJoinedRoom clears mTimeOutDisconnect or the time is used up.
// Unscaled time keeps the limit running while the game's clock is slowed or stopped.
void ChallengeLobbyCreation::TryToReconnect() {
    if (!mTimeOutDisconnect || mRemainingTimeToAttemptReconnect <= 0) return;
    mService.ReconnectAndRejoin();
    mRemainingTimeToAttemptReconnect -= Time::UnscaledDelta();
}

float ChallengeLobbyCreation::RemainingTimeToReconnect() const {
    return std::max(mRemainingTimeToLockTheRoom, 0.f);
}

float ChallengeLobbyCreation::RemainingTimeToAttemptReconnect() const {
    return std::max(mRemainingTimeToAttemptReconnect, 0.f);
}

// The room id among the properties must match as well, so a player who has not published it yet is
// not counted.
bool ChallengeLobbyCreation::IsOpponent(const rooms::Player& inPlayer) const {
    return !inPlayer.isLocal && inPlayer.properties[kRoomId] == mRoomId;
}

const json::Value* ChallengeLobbyCreation::OpponentsProperty(std::string_view inKey) const {
    for (const rooms::Player& player : mService.Players()) {
        if (IsOpponent(player) && player.properties.Contains(inKey)) return player.properties.Find(inKey);
    }
    return nullptr;
}

// Within a session the result does not fall: after 340, a 0 published on the opponent's rejoin
// still gives 340. The last score also stands while no opponent can be found.
double ChallengeLobbyCreation::GetOpponentsScore() {
    if (!mIsConnecting) return kNoScore;
    if (const json::Value* score = OpponentsProperty(kPlayerScoreField)) {
        mOpponentPreviousScore = std::max(mOpponentPreviousScore, score->AsDouble(kNoScore));
    }
    return mOpponentPreviousScore;
}

bool ChallengeLobbyCreation::IsOpponentGameOver() const {
    const json::Value* isOver = OpponentsProperty(kPlayerGameOver);
    return isOver && isOver->AsBool();
}

// An opponent who finished and then left has not aborted; one who left before the end has, once
// the time to return is up.
bool ChallengeLobbyCreation::IsOpponentAborted() const {
    return !IsOpponentGameOver() && mIsOpponentLeft && mRemainingTimeToLockTheRoom <= 0;
}

void ChallengeLobbyCreation::SetPlayerScore(double inScore, bool inGameOver) {
    if (!mService.IsConnected()) return;
    // Once set, the mark goes out with each later score, whatever the caller passes, until Connect
    // resets it.
    mGameOver = mGameOver || inGameOver;
    mService.SetOwnProperties(
        json::Value::Object({{kPlayerScoreField, inScore}, {kPlayerGameOver, mGameOver}, {kRoomId, mRoomId}}));
}

void ChallengeLobbyCreation::SetPlayerGameOver(bool inGameOver) {
    if (!mService.IsConnected()) return;
    mService.SetOwnProperties(json::Value::Object({{kPlayerGameOver, inGameOver}, {kRoomId, mRoomId}}));
}

}  // namespace wb::platform
