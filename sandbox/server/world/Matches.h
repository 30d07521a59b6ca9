#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sandbox/server/core/World.h"

/// Challenges between two players. Each pays on taking a seat; a match is decided when both have finished.
namespace wb::sandbox::matches {

enum class State {
    Waiting = 0,
    Started = 1,
    Refunded = 2,
    Won = 3,
    Forfeited = 4,
    Tied = 5,
    Cancelled = 6,
    Declined = 7,
    BothJoined = 8,
    TimedOut = 9,
};

enum class SeatState { Joined = 1, Completed = 3, Quit = 4 };

struct Match {
    bool IsOver() const { return state != State::Waiting && state != State::BothJoined; }

    std::string room;
    json::Value challenge;  // the template
    State state;
    std::int64_t pattern;
    std::string host;
    std::string invitee;
    bool isPublic;  // matchmaking may give the free seat to anyone
};

/// A challenge template in wire form; null for an unknown id.
json::Value Template(const World& world, std::string_view id);
bool IsBattleZone(const json::Value& challenge);

/// Refuses with NotFound for an unknown room.
Match Load(World& world, std::string_view room);
/// An empty match; `room` is made up when it is empty.
Match Create(World& world, const json::Value& challenge, const std::string& host, bool isPublic, std::string room = {});

bool IsSeated(World& world, const Match& match, std::string_view account);
/// The other seated account; empty when there is none.
std::string OpponentOf(World& world, const Match& match, std::string_view account);

/// The seats by account id, in the order they were taken, as the wire's "players" and "leaderboard".
json::Value Players(World& world, std::string_view room);

/// Takes the fee from a player and seats them. Refuses with Full when the match has no seat for them.
void Seat(World& world, const Match& match, const std::string& account);
/// Seats a resident, who has finished the race at once.
void SeatResident(World& world, const Match& match, const std::string& resident);

/// Ends a seat's race with the "score", "level", "dur" and "play_details" of `result`, and decides the match when that
/// was the last. Only the first result of a seat counts.
void Finish(World& world, const Match& match, std::string_view account, SeatState state, const json::Value& result);

/// Ends a match that has not been raced, and returns every fee paid for it.
void CallOff(World& world, const Match& match, State state);

/// A match may be called off while it waits for its second player, and a live one also after both have paid as long
/// as neither has raced: its players start together or not at all.
bool CanCallOff(World& world, const Match& match);

/// Ends the matches whose time is up.
void Update(World& world);

}  // namespace wb::sandbox::matches
