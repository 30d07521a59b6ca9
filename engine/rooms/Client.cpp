#include "engine/rooms/Client.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "engine/codec/Record.h"
#include "engine/log/Log.h"
#include "engine/rooms/Link.h"

namespace wb::rooms {
namespace {

using json::Value;

std::string NewSeatKey() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

Value Describe(std::string_view name, const RoomOptions& options) {
    return Value::Object({{"name", name},
                          {"max_players", options.maxPlayers},
                          {"player_ttl", options.playerTtl.count()},
                          {"empty_ttl", options.emptyRoomTtl.count()},
                          {"visible", options.isVisible},
                          {"properties", options.properties},
                          {"lobby", json::ToValue(options.lobbyProperties)}});
}

/// Nothing unless it describes a room that this player is in.
std::optional<Room> ReadRoom(const Value& message) {
    const Value& from = message["room"];
    Room room{from["name"].AsString(), from["open"].AsBool(), from["visible"].AsBool(), from["properties"], {}};
    for (const Value& player : from["players"].Items()) {
        room.players.push_back({.number = static_cast<int>(player["number"].AsInt()),
                                .isLocal = player["number"] == message["you"],
                                .isActive = player["active"].AsBool(),
                                .properties = player["properties"]});
    }
    if (room.name.empty() || std::ranges::count_if(room.players, &Player::isLocal) != 1) return std::nullopt;
    return room;
}

}  // namespace

int Room::PlayerCount() const {
    return static_cast<int>(std::ranges::count_if(players, &Player::isActive));
}

Client::Client() : mSeatKey(NewSeatKey()) {}

Client::~Client() = default;

void Client::Connect(std::string_view address, std::string_view gameVersion) {
    mAddress = std::string(address);
    mGameVersion = std::string(gameVersion);
    mLink = std::make_unique<Link>(mAddress);
    mState = State::Connecting;
    mHasSeat = mIsRejoining = false;
}

void Client::ReconnectAndRejoin() {
    if (mState != State::Disconnected || mRoom.name.empty()) return;
    Connect(mAddress, mGameVersion);
    mIsRejoining = true;
}

void Client::Disconnect() {
    if (!mLink || mState == State::Disconnecting) return;
    mState = State::Disconnecting;
    mLink->Close();
}

void Client::JoinRoom(std::string_view name) {
    Join("join", Value::Object({{"name", name}}));
}

void Client::CreateRoom(std::string_view name, const RoomOptions& options) {
    Join("create", Describe(name, options));
}

void Client::JoinOrCreateRoom(std::string_view name, const RoomOptions& options) {
    Join("join_or_create", Describe(name, options));
}

void Client::JoinRandomRoom(const Properties& expected, int maxPlayers) {
    Join("join_random", Value::Object({{"properties", expected}, {"max_players", maxPlayers}}));
}

void Client::Join(std::string_view operation, Value request) {
    if (!IsInLobby()) return;
    mState = State::Joining;
    request.Set("version", mGameVersion);
    request.Set("key", mSeatKey);
    Send(operation, std::move(request));
}

void Client::LeaveRoom() {
    if (!IsInRoom()) return;
    mState = State::Leaving;
    Send("leave");
}

std::span<const Player> Client::Players() const {
    return IsInRoom() ? mRoom.players : std::span<const Player>();
}

bool Client::IsMasterClient() const {
    const auto players = Players();
    const auto master = std::ranges::find_if(players, &Player::isActive);
    return master != players.end() && master->isLocal;
}

void Client::SetOwnProperties(const Properties& changes) {
    if (IsInRoom()) Send("set_player", Value::Object({{"properties", changes}}));
}

void Client::SetRoomOpen(bool isOpen) {
    if (IsInRoom()) Send("set_room", Value::Object({{"open", isOpen}}));
}

void Client::SetRoomVisible(bool isVisible) {
    if (IsInRoom()) Send("set_room", Value::Object({{"visible", isVisible}}));
}

void Client::Send(std::string_view operation, Value request) {
    request.Set("op", operation);
    mLink->Send(json::Write(request));
}

void Client::Poll() {
    // Bounded, so that neither a flood nor a handler that reconnects in vain can hold the frame.
    constexpr int kMostArrivalsPerFrame = 64;
    for (int i = 0; mLink && i < kMostArrivalsPerFrame; ++i) {
        const std::optional<Link::Arrival> arrival = mLink->Receive();
        if (!arrival) return;
        switch (arrival->kind) {
            case Link::Arrival::Kind::Opened: OnOpened(); break;
            case Link::Arrival::Kind::Message: OnMessage(json::TryParse(arrival->text).value_or(Value())); break;
            case Link::Arrival::Kind::Closed: return OnClosed();
        }
    }
}

void Client::OnOpened() {
    if (mState != State::Connecting) return;
    mState = State::InLobby;
    if (mIsRejoining) return Join("rejoin", Value::Object({{"name", mRoom.name}}));
    Connected.Raise();
}

void Client::OnClosed() {
    const DisconnectCause cause = mState == State::Disconnecting ? DisconnectCause::Asked
                                  : mState == State::Connecting  ? DisconnectCause::Unreachable
                                                                 : DisconnectCause::Lost;
    mLink.reset();
    mState = State::Disconnected;
    if (std::exchange(mHasSeat, false)) LeftRoom.Raise();

    // A handler of the above may have begun a new connection, which this must not be taken for.
    if (mState == State::Disconnected) Disconnected.Raise(cause);
}

void Client::OnMessage(const Value& message) {
    const std::string& event = message["event"].AsString();
    if (event == "failed" && mState == State::Joining) {
        mState = State::InLobby;
        JoinFailed.Raise(static_cast<JoinError>(message["code"].AsInt()), message["message"].AsString());
    } else if (event == "out" && mState == State::Leaving) {
        mState = State::InLobby;
        mHasSeat = false;
        LeftRoom.Raise();
    } else if (mState == (event == "joined" ? State::Joining : State::InRoom)) {
        OnRoomNews(message);
    }
}

void Client::OnRoomNews(const Value& message) {
    std::optional<Room> room = ReadRoom(message);
    if (!room) return log::Warning("A malformed message of the room service was dropped");
    mRoom = std::move(*room);

    const std::string& event = message["event"].AsString();
    if (event == "joined") {
        mState = State::InRoom;
        mHasSeat = true;
        return Joined.Raise();
    }
    const Player player{.number = static_cast<int>(message["player"]["number"].AsInt()),
                        .isActive = event == "entered",
                        .properties = message["player"]["properties"]};
    if (event == "entered") PlayerEntered.Raise(player);
    if (event == "left") PlayerLeft.Raise(player);
}

}  // namespace wb::rooms
