/*
 * Finds or makes a room for a real-time challenge and exchanges the two players' details and
 * readiness through it. Connect records what is wanted and sets mIsConnecting; OnConnectedToMaster
 * then picks the way into a room, and OnJoinedRoom publishes this player before it tells the
 * listeners. The opponent's side is read on demand from the properties of the players in the room.
 * Leaving clears mIsConnecting, after which the room events wind the connection down instead of
 * continuing.
 */
#include "platform/screens/challenges/rooms/SynchronousChallengeLobbyCreation.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/features/social/PersonalChatRecords.h"
#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {
namespace {

using json::Value;

constexpr const char* kRoomId = "pz_room";
constexpr const char* kChallengeID = "chlgs_id";
constexpr const char* kProfilePicHash = "pic_hash";
constexpr const char* kProfilePicURL = "pic_url";
constexpr const char* kAccountID = "account_id";
constexpr const char* kProUser = "pro";
constexpr const char* kName = "name";
constexpr const char* kReadyKey = "ready";  // behind the room's name

constexpr std::chrono::seconds kPlayerTtl(60);
constexpr std::chrono::seconds kEmptyRoomTtl(10);

}  // namespace

WB_REGISTER_COMPONENT(SynchronousChallengeLobbyCreation);

void SynchronousChallengeLobbyCreation::OnCreated() {
    using Self = SynchronousChallengeLobbyCreation;
    mService.Connected.Add(this, &Self::OnConnectedToMaster);
    mService.JoinFailed.Add(this, &Self::OnJoinRoomFailed);
    mService.Joined.Add(this, &Self::OnJoinedRoom);
    mService.PlayerEntered.Add(this, &Self::OnPlayerEnteredRoom);
    mService.PlayerLeft.Add(this, &Self::OnPlayerLeftRoom);
    mService.LeftRoom.Add(this, &Self::OnLeftRoom);
    mService.Disconnected.Add(this, &Self::OnDisconnected);
}

// Leaves the room id empty, which means a random room of the challenge. Handing
// mCreateRoomIfJoinFails back to the longer overload keeps its present value.
void SynchronousChallengeLobbyCreation::Connect(std::string_view inGameVersion, std::uint8_t inMaxPlayerCount,
                                                const std::string& inChallengeID) {
    Connect(inGameVersion, inMaxPlayerCount, inChallengeID, {}, mCreateRoomIfJoinFails);
}

void SynchronousChallengeLobbyCreation::Connect(std::string_view inGameVersion, std::uint8_t inMaxPlayerCount,
                                                const std::string& inChallengeID, const std::string& inRoomId,
                                                bool inCreateIfJoinFails) {
    mCreateRoomIfJoinFails = inCreateIfJoinFails;
    mOpponentLeft = false;
    // During an open session a call changes just the two fields above; the challenge, the room and
    // the player limit of the running search stay as they are.
    if (mIsConnecting) return;
    mMaxPlayersPerRoom = inMaxPlayerCount;
    mGameVersion = inGameVersion;
    mIsConnecting = true;
    mChallengeId = inChallengeID;
    mRoomId = inRoomId;
    log::Warning("Looking for a room of challenge {}; connected: {}", mChallengeId, IsConnected());

    // The last connection may still be on its way out, and its end must not be taken for this one's.
    if (mService.IsInLobby()) return OnConnectedToMaster();
    mService.Connect(storage::settings::Text("rooms.address"), mGameVersion);
}

// There are three ways in. An empty mRoomId asks for a random room of the same challenge. With an
// id but no leave to create, the room must exist already. Otherwise it is joined or made, hidden
// and without the challenge id among its properties, so the random search by that id does not turn
// it up.
void SynchronousChallengeLobbyCreation::OnConnectedToMaster() {
    if (!mIsConnecting) return;
    if (mRoomId.empty())
        return mService.JoinRandomRoom(Value::Object({{kChallengeID, mChallengeId}}), mMaxPlayersPerRoom);
    if (!mCreateRoomIfJoinFails) return mService.JoinRoom(mRoomId);
    rooms::RoomOptions options = Options();
    options.isVisible = false;
    mService.JoinOrCreateRoom(mRoomId, options);
}

void SynchronousChallengeLobbyCreation::CreateRoom(const std::string& inRoomID) {
    mRoomId = inRoomID;
    rooms::RoomOptions options = Options();
    options.properties = Value::Object({{kChallengeID, mChallengeId}});
    // The lobby matches on the properties listed here; without the challenge id in the list,
    // JoinRandomRoom could not find this room by it.
    options.lobbyProperties = {kChallengeID};
    mService.CreateRoom(mRoomId, options);
}

rooms::RoomOptions SynchronousChallengeLobbyCreation::Options() const {
    return {.maxPlayers = mMaxPlayersPerRoom, .playerTtl = kPlayerTtl, .emptyRoomTtl = kEmptyRoomTtl};
}

void SynchronousChallengeLobbyCreation::LeaveRoom() {
    mService.LeaveRoom();
    // With the flag cleared, OnLeftRoom goes on to close the connection as well.
    mIsConnecting = false;
}

void SynchronousChallengeLobbyCreation::DisConnect() {
    mOpponentLeft = false;
    // Reading and clearing the flag in one step means that a repeated call, or one without a
    // session, does not disconnect again.
    if (std::exchange(mIsConnecting, false)) mService.Disconnect();
}

// Passes the failure on and tries nothing else. mCreateRoomIfJoinFails is not consulted here, so
// after a failed random join it is up to a listener to call CreateRoom.
void SynchronousChallengeLobbyCreation::OnJoinRoomFailed(rooms::JoinError inError, const std::string& inMessage) {
    const JoinRoomFailedArgs failure{static_cast<std::int16_t>(inError), inMessage};
    log::Warning("No room was joined: {} {}", failure.ReturnCode, failure.Message);
    OnPhotonJoinRoomFailed.Raise(failure);
}

void SynchronousChallengeLobbyCreation::OnJoinedRoom() {
    // Given up while the join was under way: staying would pair somebody with a player who has gone.
    if (!mIsConnecting) return mService.LeaveRoom();
    // Goes before the event, so that a listener reacting to the join finds this player's details
    // already handed to the room client.
    UpdatePlayerDetails();
    OnPhotonCreatedRooom({RoomID()});
}

void SynchronousChallengeLobbyCreation::OnPlayerEnteredRoom(const rooms::Player&) {
    mOpponentLeft = false;
    // Raised when the room is full, not for each arrival: with a limit of 3, the second player to
    // come in raises nothing.
    if (PlayerCount() >= mMaxPlayersPerRoom) OtherPlayerEnteredRoom.Raise();
}

void SynchronousChallengeLobbyCreation::OnPlayerLeftRoom(const rooms::Player&) {
    OtherPlayerLeftRoom.Raise();
    mOpponentLeft = true;
}

void SynchronousChallengeLobbyCreation::OnLeftRoom() {
    OnPhotonPlayerLeftRoom.Raise({true});
    // While a session is still wanted the connection stays up; otherwise leaving the room was the
    // first half of closing it.
    if (!mIsConnecting) mService.Disconnect();
}

void SynchronousChallengeLobbyCreation::OnDisconnected(rooms::DisconnectCause) {
    // Left set, this flag would make the next Connect return at its guard.
    mIsConnecting = false;
    OnDisconnect.Raise();
}

void SynchronousChallengeLobbyCreation::UpdatePlayerDetails() {
    // Without a profile a default one stands in, so the account id is published in either case.
    const PlayerProfileInfo profile = Host().PlayerProfile() ? *Host().PlayerProfile() : PlayerProfileInfo();
    log::Warning("Publishing this player in room {}: {} {}", RoomID(), SDK().AccountId(), profile.Name());
    // In a random room mRoomId is empty and goes out as a null value; after CreateRoom or a
    // Connect with an id it holds that id.
    mService.SetOwnProperties(Value::Object({{kRoomId, mRoomId.empty() ? Value() : Value(mRoomId)},
                                             {kProfilePicHash, profile.PicHash()},
                                             {kProfilePicURL, profile.PicURL()},
                                             {kAccountID, SDK().AccountId()},
                                             {kProUser, profile.ProVersionUser()},
                                             {kName, profile.Name()}}));
}

// Call it inside a room. The key is the room's name followed by the suffix, for example r7ready in
// room r7, so a mark left over from r7 does not count in the next room. Outside a room RoomID is
// empty and the key would name none.
void SynchronousChallengeLobbyCreation::ChangePlayerStatusToReady(bool val) {
    mService.SetOwnProperties(Value::Object({{RoomID() + kReadyKey, val}}));
}

std::string SynchronousChallengeLobbyCreation::RoomID() const {
    return mService.IsInRoom() ? mService.CurrentRoom()->name : std::string();
}

int SynchronousChallengeLobbyCreation::PlayerCount() const {
    return mService.IsInRoom() ? mService.CurrentRoom()->PlayerCount() : 0;
}

const rooms::Properties& SynchronousChallengeLobbyCreation::OpponentsProperties() const {
    // Static because the function returns a reference, which must outlive the call when there is
    // no opponent.
    static const rooms::Properties kNone;
    if (!IsConnected() || !mIsConnecting) return kNone;
    for (const rooms::Player& player : mService.Players()) {
        if (!player.isLocal) return player.properties;
    }
    return kNone;
}

bool SynchronousChallengeLobbyCreation::IsOpponentReady() const {
    if (!mService.IsInRoom()) return false;
    const std::string key = RoomID() + kReadyKey;
    return std::ranges::any_of(mService.Players(), [&key](const rooms::Player& inPlayer) {
        return !inPlayer.isLocal && inPlayer.properties[key].AsBool();
    });
}

// Passes over a remote player who has not published an account id, so an empty result means that
// nobody is there or that the id has not arrived yet.
std::string SynchronousChallengeLobbyCreation::OpponentAccountID() const {
    if (!IsConnected() || !mIsConnecting) return {};
    for (const rooms::Player& player : mService.Players()) {
        if (!player.isLocal && player.properties.Contains(kAccountID)) return player.properties[kAccountID].AsString();
    }
    return {};
}

ChatThreadInfo SynchronousChallengeLobbyCreation::GetOpponentDetails() const {
    // Taken once, so the name, picture and account id all belong to the same player.
    const rooms::Properties& opponent = OpponentsProperties();
    return {.mSenderId = opponent[kAccountID].AsString(),
            .mSenderName = opponent[kName].AsString(),
            .mProfilePicUrl = opponent[kProfilePicURL].AsString(),
            .mProfilePicHash = opponent[kProfilePicHash].AsString(),
            .mProVersionUser = opponent[kProUser].AsBool(),
            .mIsOnline = true};
}

}  // namespace wb::platform
