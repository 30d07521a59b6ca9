#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "platform/client/features/challenges/ChallengeRecords.h"

namespace wb::platform {

struct ChatThreadInfo;

inline constexpr std::uint8_t kPlayersPerChallenge = 2;

/// Meets the pair of an asynchronous challenge in the room that the platform server named, and shares their scores.
/// A session runs from `Connect` to `Disconnect`.
class IPhotonChallenge {
public:
    virtual ~IPhotonChallenge() = default;

    /// Both players are in the room.
    Event<ConnectionStatusEventArg> PhotonConnectionComplete;
    Event<ConnectionStatusEventArg> PhotonOpponentleft;

    /// Leaves the room, or else the service, but keeps the session.
    virtual void LeaveChallenge() = 0;
    virtual void Disconnect() = 0;

    /// Joins or creates the room. Ignored while a session is open.
    virtual void Connect(const std::string& inRoomId, std::string_view inGameVersion,
                         std::uint8_t inMaxPlayerCount) = 0;

    /// The highest seen in this session; -1 when there is none.
    virtual double GetOpponentsScore() = 0;
    virtual bool IsOpponentGameOver() const = 0;

    /// This player lost the room during the session and is not back.
    virtual bool TimeOutDisconnect() const = 0;

    /// The seconds in which the opponent, and this player, may still come back.
    virtual float RemainingTimeToReconnect() const = 0;
    virtual float RemainingTimeToAttemptReconnect() const = 0;

    /// The opponent left without finishing and did not come back in time.
    virtual bool IsOpponentAborted() const = 0;

    /// A game-over written with a score holds for the rest of the session.
    virtual void SetPlayerScore(double inScore, bool inGameOver) = 0;
    virtual void SetPlayerGameOver(bool inGameOver) = 0;
    virtual bool IsOpponentJoined() const = 0;

    /// A session is open.
    virtual bool IsMultiplayerMode() const = 0;
    virtual bool IsOpponentLeft() const = 0;

    /// Connected, and the room has been full in this session.
    virtual bool IsSynchronousGamePlay() const = 0;
};

struct JoinRoomFailedArgs {
    static constexpr std::int16_t kRoomDoesNotExist = 32758;
    static constexpr std::int16_t kRoomClosed = 32764;
    static constexpr std::int16_t kRoomFull = 32765;

    std::int16_t ReturnCode = 0;
    std::string Message;

    bool IsRoomUnavailable() const {
        return ReturnCode == kRoomDoesNotExist || ReturnCode == kRoomClosed || ReturnCode == kRoomFull;
    }
};

struct RoomDetailArg {
    std::string RoomID;
};

/// Brings the two players of a real-time challenge into one room, and carries their ready handshake.
/// It acts on no failure itself. No event is raised from inside a call.
class ISynchronousPhotonChallenge {
public:
    virtual ~ISynchronousPhotonChallenge() = default;

    Event<const JoinRoomFailedArgs&> OnPhotonJoinRoomFailed;
    Event<const RoomDetailArg&> OnPhotonJoinedRoom;
    Event<> OtherPlayerLeftRoom;

    /// This player has left the room. `OnDisconnect` follows.
    Event<ConnectionStatusEventArg> OnPhotonPlayerLeftRoom;

    /// Another player's arrival has filled the room.
    Event<> OtherPlayerEnteredRoom;

    /// Also when the service cannot be reached.
    Event<> OnDisconnect;

    /// Removes every handler that `inOwner` has on these events.
    void Unsubscribe(const Tracked* inOwner) {
        OnPhotonJoinRoomFailed.RemoveAll(inOwner);
        OnPhotonJoinedRoom.RemoveAll(inOwner);
        OtherPlayerLeftRoom.RemoveAll(inOwner);
        OnPhotonPlayerLeftRoom.RemoveAll(inOwner);
        OtherPlayerEnteredRoom.RemoveAll(inOwner);
        OnDisconnect.RemoveAll(inOwner);
    }

    virtual bool IsMasterClient() const = 0;
    virtual void ChangePlayerStatusToReady(bool val) = 0;

    /// What the other player has published; empty fields when there is none.
    virtual ChatThreadInfo GetOpponentDetails() const = 0;
    virtual void UpdatePlayerDetails() = 0;
    virtual std::string OpponentAccountID() const = 0;
    virtual void DisConnect() = 0;
    virtual void LeaveRoom() = 0;

    /// Joins any visible room of that challenge template. Both forms are ignored while a connection is wanted.
    virtual void Connect(std::string_view inGameVersion, std::uint8_t inMaxPlayerCount,
                         const std::string& inChallengeID) = 0;

    /// Joins, or creates, the invisible room of that id.
    virtual void Connect(std::string_view inGameVersion, std::uint8_t inMaxPlayerCount,
                         const std::string& inChallengeID, const std::string& inRoomId, bool inCreateIfJoinFails) = 0;

    /// A room in which random matching finds this player.
    virtual void CreateRoom(const std::string& inRoomID) = 0;
    virtual void LockTheRoom() = 0;

    /// Empty, and 0, outside a room.
    virtual std::string RoomID() const = 0;
    virtual int PlayerCount() const = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsOpponentLeft() const = 0;
    virtual void SetRoomVisibility(bool x) = 0;
    virtual bool IsOpponentReady() const = 0;
};

}  // namespace wb::platform
