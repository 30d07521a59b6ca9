#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/Json.h"

namespace wb::rooms {

/// A JSON object of texts, numbers and flags. Setting a key to null removes it.
using Properties = json::Value;

struct Player {
    int number = 0;  // in the order of joining
    bool isLocal = false;

    /// False for one who has left or dropped out, and keeps the seat and the properties for the room's `playerTtl`.
    bool isActive = true;
    Properties properties;
};

struct Room {
    std::string name;
    bool isOpen = true;
    bool isVisible = true;
    Properties properties;
    std::vector<Player> players;

    /// Of the active ones.
    int PlayerCount() const;
};

struct RoomOptions {
    int maxPlayers = 2;
    std::chrono::milliseconds playerTtl{};

    /// How long the room outlives its last active player.
    std::chrono::milliseconds emptyRoomTtl{};

    /// To random joins.
    bool isVisible = true;
    Properties properties;

    /// Those of the properties by which a random join can choose.
    std::vector<std::string> lobbyProperties;
};

enum class JoinError : std::int16_t {
    Refused = -2,  // the request was out of bounds
    NoSeatToRejoin = 32748,
    RoomDoesNotExist = 32758,
    NoRandomMatch = 32760,
    RoomClosed = 32764,
    RoomFull = 32765,
    RoomExists = 32766,
};

enum class DisconnectCause { Asked, Unreachable, Lost };

}  // namespace wb::rooms
