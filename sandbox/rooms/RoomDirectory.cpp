/*
 * Keeps the rooms, seats players in them and tells them what changes. Handle sends a connection
 * that has a seat to HandleInRoom and one without to HandleJoin, so a connection holds at most one
 * seat. Joining finds or creates a room, then enters it; a Refusal thrown on the way becomes a
 * "failed" message. A seat outlives its connection for the room's playerTtl, and a room without
 * active players lasts for its emptyTtl. Time moves only through SetTime, which the owner has to
 * call for these limits to take effect.
 */
#include "sandbox/rooms/RoomDirectory.h"

#include <algorithm>

namespace wb::sandbox {
namespace {

using json::Value;

constexpr std::size_t kMaxPropertyBytes = 2048;  // of one player or room, as JSON text
constexpr std::size_t kMaxNameBytes = 128;
constexpr std::size_t kMaxRooms = 1000;
constexpr std::int64_t kMaxPlayers = 16;
// In milliseconds, like the clock given to SetTime, so ten minutes at the longest.
constexpr std::int64_t kMaxTtl = 600'000;

constexpr int kRefused = -2;
constexpr int kNoSeatToRejoin = 32748;
constexpr int kRoomDoesNotExist = 32758;
constexpr int kNoRandomMatch = 32760;
constexpr int kRoomClosed = 32764;
constexpr int kRoomFull = 32765;
constexpr int kRoomExists = 32766;

/// Nothing when a value is no text, number or flag, or the whole grows too big.
std::optional<Value> WithChanges(Value properties, const Value& changes) {
    for (const auto& [key, value] : changes.Members()) {
        if (value.IsArray() || value.IsObject()) return std::nullopt;
        if (value.IsNull()) {
            properties.Remove(key);
        } else {
            properties.Set(key, value);
        }
    }
    if (json::Write(properties).size() > kMaxPropertyBytes) return std::nullopt;
    return properties;
}

bool IsName(const Value& name) {
    return !name.AsString().empty() && name.AsString().size() <= kMaxNameBytes;
}

bool IsJoin(std::string_view operation) {
    return operation == "join" || operation == "rejoin" || operation == "create" || operation == "join_or_create" ||
           operation == "join_random";
}

}  // namespace

// Seats held for inactive players do not count, so a room can have seats and still be empty.
bool RoomDirectory::Room::IsEmpty() const {
    return std::ranges::none_of(seats, [](const Seat& seat) { return seat.connection.has_value(); });
}

// Held seats take up space here: a room for 4 with 3 active players and 1 inactive does not suit.
// A wanted property must be among the lobby properties as well as equal, so asking for an unlisted
// one matches nothing.
bool RoomDirectory::Room::Suits(const Value& request) const {
    const auto isListed = [this](const json::Member& expected) {
        return std::ranges::count(lobbyProperties, Value(expected.first)) > 0 &&
               properties[expected.first] == expected.second;
    };
    return version == request["version"].AsString() && isOpen && isVisible && !IsEmpty() && seats.size() < maxPlayers &&
           request["max_players"] == Value(maxPlayers) &&
           std::ranges::all_of(request["properties"].Members(), isListed);
}

RoomDirectory::Seat* RoomDirectory::Room::SeatWithKey(const std::string& key) {
    const auto seat = std::ranges::find(seats, key, &Seat::key);
    return seat != seats.end() ? &*seat : nullptr;
}

void RoomDirectory::Handle(Connection from, std::string_view text) {
    const Value request = json::TryParse(text).value_or(Value());
    if (const std::optional<Place> place = PlaceOf(from)) return HandleInRoom(*place, request);
    if (IsJoin(request["op"].AsString())) HandleJoin(from, request);
}

void RoomDirectory::Disconnect(Connection connection) {
    if (const std::optional<Place> place = PlaceOf(connection)) Leave(*place);
}

// The result refers into the room's vector of seats, so it is good only until a seat is added or
// erased there.
std::optional<RoomDirectory::Place> RoomDirectory::PlaceOf(Connection connection) {
    for (Room& room : mRooms) {
        for (Seat& seat : room.seats) {
            if (seat.connection == connection) return Place{room, seat};
        }
    }
    return std::nullopt;
}

// No request names a player: the connection decides whose properties these are.
void RoomDirectory::HandleInRoom(Place place, const Value& request) {
    const std::string& operation = request["op"].AsString();
    if (operation == "leave") {
        // Sent before Leave, which clears the connection that this message needs.
        mSend(*place.seat.connection, Value::Object({{"event", "out"}}));
        Leave(place);
    } else if (operation == "set_room") {
        // The present value is the fallback, so a request may change one flag and leave out the
        // other.
        place.room.isOpen = request["open"].AsBool(place.room.isOpen);
        place.room.isVisible = request["visible"].AsBool(place.room.isVisible);
        TellOfChange(place.room);
    } else if (operation == "set_player") {
        const std::optional<Value> properties = WithChanges(place.seat.properties, request["properties"]);
        if (!properties) return;
        place.seat.properties = *properties;
        TellOfChange(place.room);
    }
}

void RoomDirectory::HandleJoin(Connection from, const Value& request) {
    try {
        // Checked before RoomFor, so that a request without a usable key cannot leave a new room
        // behind.
        if (!IsName(request["key"]) || !IsName(request["version"])) throw Refusal{kRefused, "No key or no version"};
        Enter(RoomFor(request), from, request);
    } catch (const Refusal& refusal) {
        mSend(from, Value::Object({{"event", "failed"}, {"code", refusal.code}, {"message", refusal.message}}));
    }
}

// A random join takes the oldest room that suits and does not create one. The other operations go
// by name and version together, so two versions can each have a room of the same name. An empty
// room that waits for its end still counts as existing, and a "create" for it is refused.
RoomDirectory::Room& RoomDirectory::RoomFor(const Value& request) {
    const std::string& operation = request["op"].AsString();
    if (operation == "join_random") {
        const auto room = std::ranges::find_if(mRooms, [&](const Room& each) { return each.Suits(request); });
        if (room == mRooms.end()) throw Refusal{kNoRandomMatch, "No match found"};
        return *room;
    }
    const auto room = std::ranges::find_if(mRooms, [&](const Room& each) {
        return each.name == request["name"].AsString() && each.version == request["version"].AsString();
    });
    if (room != mRooms.end()) {
        if (operation == "create") throw Refusal{kRoomExists, "A room of that name exists already"};
        return *room;
    }
    if (operation == "join" || operation == "rejoin") throw Refusal{kRoomDoesNotExist, "The room does not exist"};
    return Create(request);
}

RoomDirectory::Room& RoomDirectory::Create(const Value& request) {
    const std::optional<Value> properties = WithChanges(Value::Object(), request["properties"]);
    // Kept signed until the range is checked, as a negative number turned into std::size_t would
    // become huge.
    const std::int64_t maxPlayers = request["max_players"].AsInt();
    if (!IsName(request["name"]) || !properties || maxPlayers < 1 || maxPlayers > kMaxPlayers ||
        mRooms.size() >= kMaxRooms) {
        throw Refusal{kRefused, "Such a room cannot be made"};
    }
    // The new room has no seats and a lastLeftAt of 0, so SetTime could remove it at once; Enter
    // must follow first. Enter cannot refuse here, since the room is open and has space for at
    // least one.
    return mRooms.emplace_back(Room{.version = request["version"].AsString(),
                                    .name = request["name"].AsString(),
                                    .maxPlayers = static_cast<std::size_t>(maxPlayers),
                                    .playerTtl = std::clamp<std::int64_t>(request["player_ttl"].AsInt(), 0, kMaxTtl),
                                    .emptyTtl = std::clamp<std::int64_t>(request["empty_ttl"].AsInt(), 0, kMaxTtl),
                                    .isVisible = request["visible"].AsBool(true),
                                    .properties = *properties,
                                    .lobbyProperties = request["lobby"].Items()});
}

void RoomDirectory::Enter(Room& room, Connection connection, const Value& request) {
    // Comes before the search for a seat, so a closed room turns away even a player whose seat is
    // being held.
    if (!room.isOpen) throw Refusal{kRoomClosed, "The room is closed"};

    // A seat that still counts as active is taken over: its player has noticed the drop before the server did.
    Seat* seat = room.SeatWithKey(request["key"].AsString());
    // A known key gets its seat back even in a full room, and by "join" as well as "rejoin". The
    // old connection then belongs to no seat, so its later disconnect does not disturb the new
    // one.
    if (!seat) {
        if (request["op"] == "rejoin") throw Refusal{kNoSeatToRejoin, "The seat is gone"};
        if (room.seats.size() >= room.maxPlayers) throw Refusal{kRoomFull, "The room is full"};
        // Numbers are not reused within a room: if players 1 and 2 were seated and seat 2 has
        // expired, the next newcomer is 3.
        seat = &room.seats.emplace_back(Seat{.number = ++room.lastNumber, .key = request["key"].AsString()});
    }
    seat->connection = connection;
    Tell(room, *seat, "joined");
    TellOthers(room, *seat, "entered");
}

void RoomDirectory::Leave(Place place) {
    // Cleared before the others are told, so that they see the player as inactive and nothing is
    // sent to the one who left.
    place.seat.connection.reset();
    place.seat.leftAt = place.room.lastLeftAt = mNow;
    TellOthers(place.room, place.seat, "left");
    // Applies the limits at once, so a time of 0 frees the seat or room without waiting for the
    // next tick. The references in place may dangle after this.
    SetTime(mNow);
}

void RoomDirectory::SetTime(std::int64_t milliseconds) {
    mNow = milliseconds;
    // With a playerTtl of 5000 and an emptyTtl of 10000, a last player who leaves at 12000 loses
    // the seat at 17000, and the room goes at 22000. If emptyTtl is the shorter, the room goes
    // first and takes the held seats with it.
    std::erase_if(mRooms,
                  [this](const Room& room) { return room.IsEmpty() && mNow >= room.lastLeftAt + room.emptyTtl; });
    for (Room& room : mRooms) {
        const auto isOver = [&](const Seat& seat) { return !seat.connection && mNow >= seat.leftAt + room.playerTtl; };
        if (std::erase_if(room.seats, isOver) > 0) TellOfChange(room);
    }
}

void RoomDirectory::Tell(const Room& room, const Seat& listener, std::string_view event, const Value& player) const {
    if (!listener.connection) return;
    mSend(*listener.connection,
          Value::Object({{"event", event}, {"you", listener.number}, {"player", player}, {"room", Describe(room)}}));
}

// Compares addresses, so about must be the element in room.seats and not a copy.
void RoomDirectory::TellOthers(const Room& room, const Seat& about, std::string_view event) const {
    for (const Seat& seat : room.seats) {
        if (&seat != &about) Tell(room, seat, event, Describe(about));
    }
}

void RoomDirectory::TellOfChange(const Room& room) const {
    for (const Seat& seat : room.seats) Tell(room, seat, "changed");
}

Value RoomDirectory::Describe(const Seat& seat) {
    return Value::Object(
        {{"number", seat.number}, {"active", seat.connection.has_value()}, {"properties", seat.properties}});
}

Value RoomDirectory::Describe(const Room& room) {
    Value players = Value::List();
    for (const Seat& seat : room.seats) players.Push(Describe(seat));
    return Value::Object({{"name", room.name},
                          {"open", room.isOpen},
                          {"visible", room.isVisible},
                          {"properties", room.properties},
                          {"players", players}});
}

Value RoomDirectory::Describe(std::string_view name) const {
    const auto room = std::ranges::find(mRooms, name, &Room::name);
    return room != mRooms.end() ? Describe(*room) : Value();
}

}  // namespace wb::sandbox
