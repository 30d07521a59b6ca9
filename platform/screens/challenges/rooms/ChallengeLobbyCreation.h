/*
 * Declares the challenge room client and the state behind its answers. Most queries read flags and
 * countdowns that the room events and OnFrame keep up to date, while the opponent's score and
 * game-over mark are looked up in the player properties of the room. A session lasts from Connect
 * to Disconnect.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/rooms/Client.h"
#include "platform/ui/host/RoomClients.h"

namespace wb::platform {

/// The room client of asynchronous challenges. It has a connection of its own and shares nothing with the real-time
/// client, so neither hears the other's rooms or cuts the other off.
class ChallengeLobbyCreation : public Component, public IPhotonChallenge {
public:
    void LeaveChallenge() override;
    void Disconnect() override;
    void Connect(const std::string& inRoomId, std::string_view inGameVersion, std::uint8_t inMaxPlayerCount) override;
    double GetOpponentsScore() override;
    bool IsOpponentGameOver() const override;
    bool TimeOutDisconnect() const override { return mTimeOutDisconnect; }
    // Concerns the opponent: the time left for them to come back before the room is closed. The
    // player's own time is RemainingTimeToAttemptReconnect.
    float RemainingTimeToReconnect() const override;
    float RemainingTimeToAttemptReconnect() const override;
    bool IsOpponentAborted() const override;
    void SetPlayerScore(double inScore, bool inGameOver) override;
    void SetPlayerGameOver(bool inGameOver) override;
    bool IsOpponentJoined() const override { return mIsOpponentJoined; }
    // Already true while the room is still being joined, and it stays true during a reconnect.
    bool IsMultiplayerMode() const override { return mIsConnecting; }
    bool IsOpponentLeft() const override { return mIsOpponentLeft; }
    // False while the connection is down, and true again after a reconnect without the room having
    // to fill anew, since mIsSyncGamePlay stays set until the next Connect.
    bool IsSynchronousGamePlay() const override { return mService.IsConnected() && mIsSyncGamePlay; }

private:
    // Below 0, so the 0 that an opponent publishes on joining already replaces it.
    static constexpr double kNoScore = -1;

    void OnCreated() override;
    void OnFrame() override;
    void CountDownToLock();
    void TryToReconnect();

    void OnConnectedToMaster();
    void OnJoinRoomFailed(rooms::JoinError inError, const std::string& inMessage);
    void OnJoinedRoom();
    void OnPlayerEnteredRoom(const rooms::Player& inPlayer);
    void OnPlayerLeftRoom(const rooms::Player& inPlayer);
    void OnLeftRoom();

    void OnPhotonConnectionComplete(ConnectionStatusEventArg e) { PhotonConnectionComplete.Raise(e); }
    void OnPhotonOpponentleft(ConnectionStatusEventArg e) { PhotonOpponentleft.Raise(e); }

    bool IsRoomFull() const { return mService.Players().size() >= mMaxPlayersPerRoom; }
    void AnnounceIfFull();
    bool IsOpponent(const rooms::Player& inPlayer) const;

    /// Null when no opponent carries it.
    const json::Value* OpponentsProperty(std::string_view inKey) const;

    rooms::Client mService;
    bool mIsConnecting = false;  // a session is open
    std::string mGameVersion = "11";
    std::string mRoomId = "UnNamed";
    std::uint8_t mMaxPlayersPerRoom = kPlayersPerChallenge;
    bool mIsOpponentJoined = false;
    bool mIsOpponentLeft = false;
    bool mGameOver = false;
    double mOpponentPreviousScore = kNoScore;
    float mRemainingTimeToLockTheRoom = 0;       // seconds of game time
    float mRemainingTimeToAttemptReconnect = 0;  // real seconds
    // Set when the room is lost during a session and cleared by the next join, so it remains set
    // if the time to reconnect runs out first.
    bool mTimeOutDisconnect = false;
    bool mIsSyncGamePlay = false;
};

}  // namespace wb::platform
