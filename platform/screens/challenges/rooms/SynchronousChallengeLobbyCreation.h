#pragma once

#include "engine/core/Component.h"
#include "engine/rooms/Client.h"
#include "platform/ui/host/RoomClients.h"

namespace wb::platform {

/// The room client of real-time challenges, on a connection of its own. Only active players count here: one who has
/// left keeps a seat for a minute, but is nobody to race or to pay an entry fee against.
class SynchronousChallengeLobbyCreation : public Component, public ISynchronousPhotonChallenge {
public:
    bool IsMasterClient() const override { return mService.IsMasterClient(); }
    void ChangePlayerStatusToReady(bool val) override;
    ChatThreadInfo GetOpponentDetails() const override;
    void UpdatePlayerDetails() override;
    std::string OpponentAccountID() const override;
    void DisConnect() override;
    void LeaveRoom() override;
    void Connect(std::string_view inGameVersion, std::uint8_t inMaxPlayerCount,
                 const std::string& inChallengeID) override;
    void Connect(std::string_view inGameVersion, std::uint8_t inMaxPlayerCount, const std::string& inChallengeID,
                 const std::string& inRoomId, bool inCreateIfJoinFails) override;
    void CreateRoom(const std::string& inRoomID) override;
    void LockTheRoom() override { mService.SetRoomOpen(false); }
    std::string RoomID() const override;
    int PlayerCount() const override;
    bool IsConnected() const override { return mService.IsConnected(); }
    bool IsOpponentLeft() const override { return mOpponentLeft; }
    void SetRoomVisibility(bool x) override { mService.SetRoomVisible(x); }
    bool IsOpponentReady() const override;

private:
    void OnCreated() override;
    void OnFrame() override { mService.Poll(); }

    void OnConnectedToMaster();
    void OnJoinRoomFailed(rooms::JoinError inError, const std::string& inMessage);
    void OnJoinedRoom();
    void OnPlayerEnteredRoom(const rooms::Player& inPlayer);
    void OnPlayerLeftRoom(const rooms::Player& inPlayer);
    void OnLeftRoom();
    void OnDisconnected(rooms::DisconnectCause inCause);
    void OnPhotonCreatedRooom(const RoomDetailArg& e) { OnPhotonJoinedRoom.Raise(e); }

    rooms::RoomOptions Options() const;

    /// Empty when there is no opponent.
    const rooms::Properties& OpponentsProperties() const;

    rooms::Client mService;
    bool mIsConnecting = false;  // a connection is wanted
    std::string mGameVersion = "11";
    std::string mRoomId = "UnNamed";  // empty for random matching
    std::uint8_t mMaxPlayersPerRoom = kPlayersPerChallenge;
    std::string mChallengeId;
    bool mOpponentLeft = false;
    bool mCreateRoomIfJoinFails = true;
};

}  // namespace wb::platform
