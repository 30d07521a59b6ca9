#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"

namespace wb::sandbox {

struct RoomServerOptions {
    int port = 0;                   // of UDP; 0: any free one
    bool clockStandsStill = false;  // times to live then run only by `Advance`
};

/// The stand-in for the room service; see docs/rooms.md. It serves on loopback from its own thread for as long as it
/// lives. Every operation may be called from any thread.
class RoomServer {
public:
    /// Throws std::runtime_error when the port cannot be had.
    explicit RoomServer(const RoomServerOptions& options = {});
    ~RoomServer();

    /// "127.0.0.1:<port>".
    std::string Address() const;

    /// The settings that point a game at this server, in the shape of resources/settings.json.
    json::Value SettingsForGames() const;

    // Controls for tests.

    void Advance(std::chrono::milliseconds time);

    /// The room as its players are told of it; null when there is none.
    json::Value Room(std::string_view name) const;

    /// How many connections were accepted so far. They are numbered from 1.
    int ConnectionCount() const;

    /// Cuts a connection as a failing network would, but so that both sides notice at once.
    void Drop(int connection);

    /// Turns new connections away.
    void SetRefusing(bool refusing);

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

}  // namespace wb::sandbox
