#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/rooms/Room.h"

namespace wb::rooms {

class Link;

/// One player's connection to the room service; see docs/rooms.md. Its events are raised by `Poll` alone.
/// A request that does not fit the present state is ignored.
class Client {
public:
    Client();
    ~Client();

    /// Call it every frame.
    void Poll();

    /// Only players under the same game version meet. An earlier connection is cut without an event.
    void Connect(std::string_view address, std::string_view gameVersion);
    void Disconnect();

    /// While disconnected: connects again and takes back the seat in the last room. `Connected` is not raised.
    void ReconnectAndRejoin();

    bool IsConnected() const {
        return mState != State::Disconnected && mState != State::Connecting && mState != State::Disconnecting;
    }

    /// Connected, and neither in a room nor on the way into or out of one: the joins below can be asked for.
    bool IsInLobby() const { return mState == State::InLobby; }
    bool IsInRoom() const { return mState == State::InRoom; }

    void JoinRoom(std::string_view name);
    void CreateRoom(std::string_view name, const RoomOptions& options);
    void JoinOrCreateRoom(std::string_view name, const RoomOptions& options);

    /// The oldest open, visible room of that size with somebody in it whose lobby properties have these values.
    void JoinRandomRoom(const Properties& expected, int maxPlayers);

    /// As an inactive player.
    void LeaveRoom();

    /// Null, and empty, outside a room.
    const Room* CurrentRoom() const { return IsInRoom() ? &mRoom : nullptr; }
    std::span<const Player> Players() const;

    /// The active player who joined first.
    bool IsMasterClient() const;

    /// These show in `CurrentRoom` once the server has taken them.
    void SetOwnProperties(const Properties& changes);
    void SetRoomOpen(bool isOpen);
    void SetRoomVisible(bool isVisible);

    Event<> Connected;
    Event<> Joined;
    Event<JoinError, const std::string&> JoinFailed;

    /// Also when an inactive player is back.
    Event<const Player&> PlayerEntered;
    Event<const Player&> PlayerLeft;

    /// Asked for or not. When the connection ends inside a room it comes before `Disconnected`.
    Event<> LeftRoom;
    Event<DisconnectCause> Disconnected;

private:
    friend struct ClientFeed;  // tests hand it what a hostile server might send

    enum class State { Disconnected, Connecting, InLobby, Joining, InRoom, Leaving, Disconnecting };

    void Send(std::string_view operation, json::Value request = {});
    void Join(std::string_view operation, json::Value request);
    void OnOpened();
    void OnClosed();
    void OnMessage(const json::Value& message);
    void OnRoomNews(const json::Value& message);

    std::unique_ptr<Link> mLink;
    State mState = State::Disconnected;
    std::string mAddress;
    std::string mGameVersion;
    std::string mSeatKey;  // secret: whoever shows it gets this player's seat
    Room mRoom;            // the present or the last one
    bool mHasSeat = false;
    bool mIsRejoining = false;
};

}  // namespace wb::rooms
