#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Json.h"

namespace wb::sandbox {

/// The rooms and their rules, without the network. The messages are listed in docs/rooms.md.
class RoomDirectory {
public:
    using Connection = int;
    using Sender = std::function<void(Connection, const json::Value& message)>;

    explicit RoomDirectory(Sender send) : mSend(std::move(send)) {}

    /// What is malformed or out of place is dropped.
    void Handle(Connection from, std::string_view text);
    void Disconnect(Connection connection);

    /// Frees the seats and removes the rooms whose time is up.
    void SetTime(std::int64_t milliseconds);

    /// Null when there is no such room under any version.
    json::Value Describe(std::string_view name) const;

private:
    struct Seat {
        int number = 0;
        std::string key;
        std::optional<Connection> connection;  // none while its player is inactive
        std::int64_t leftAt = 0;
        json::Value properties = json::Value::Object();
    };

    struct Room {
        bool IsEmpty() const;
        bool Suits(const json::Value& request) const;
        Seat* SeatWithKey(const std::string& key);

        std::string version;
        std::string name;
        std::size_t maxPlayers = 0;
        std::int64_t playerTtl = 0;
        std::int64_t emptyTtl = 0;
        bool isVisible = true;
        bool isOpen = true;
        json::Value properties;
        json::Array lobbyProperties;
        std::vector<Seat> seats;
        int lastNumber = 0;
        std::int64_t lastLeftAt = 0;
    };

    struct Place {
        Room& room;
        Seat& seat;
    };

    struct Refusal {
        int code;
        const char* message;
    };

    static json::Value Describe(const Seat& seat);
    static json::Value Describe(const Room& room);

    std::optional<Place> PlaceOf(Connection connection);
    void HandleInRoom(Place place, const json::Value& request);
    void HandleJoin(Connection from, const json::Value& request);

    /// These throw a `Refusal`.
    Room& RoomFor(const json::Value& request);
    Room& Create(const json::Value& request);
    void Enter(Room& room, Connection connection, const json::Value& request);

    void Leave(Place place);
    void Tell(const Room& room, const Seat& listener, std::string_view event, const json::Value& player = {}) const;
    void TellOthers(const Room& room, const Seat& about, std::string_view event) const;
    void TellOfChange(const Room& room) const;

    Sender mSend;
    std::list<Room> mRooms;  // oldest first
    std::int64_t mNow = 0;
};

}  // namespace wb::sandbox
