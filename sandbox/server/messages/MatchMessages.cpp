/*
 * Pairs players into rooms, takes their scores and ends matches early. A challenge is turned into
 * a match with a room, and each player is given a seat in it; later requests name the room and
 * load it again, since nothing is held here between calls. Public matches are filled from those
 * still waiting, live rooms are registered by both players, and bots and residents take seats like
 * anyone else. Asking again, scoring and quitting go through OwnMatch, which refuses a caller
 * without a seat.
 */
#include <algorithm>

#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Matches.h"
#include "sandbox/server/world/Residents.h"

namespace wb::sandbox {
namespace {

using json::Value;

using matches::Match;
using matches::SeatState;
using matches::State;

/// A request for a match that comes this soon after one that has not been raced is taken for its repeat.
constexpr std::int64_t kRepeatSeconds = 2 * kMinute;

Value RequestedChallenge(Call& call) {
    return Found(matches::Template(call.world, call.Text("id")));
}

// Knowing a room's id is not enough: without the seat check one player could score or quit in a
// match between others.
Match OwnMatch(Call& call) {
    Match match = matches::Load(call.world, call.Text("rid"));
    Require(matches::IsSeated(call.world, match, call.me), Status::NotFound);
    return match;
}

Value Pairing(Call& call, const Match& match) {
    // The other seat's play_details are merged into the top level of the reply, beside rid and
    // players, rather than nested under a key.
    const Value opponentsRace =
        call.db.Row("SELECT play_details FROM seats WHERE rid = ? AND account <> ?", {match.room, call.me});
    return Merged(Value::Object({{"rid", match.room},
                                 {"id", match.challenge["id"]},
                                 {"pattern_id", match.pattern},
                                 {"players", matches::Players(call.world, match.room)}}),
                  opponentsRace);
}

/// The room that the player has just paid for, so that a lost reply costs no second fee.
std::string RoomJustEntered(Call& call) {
    // A seat that has left Joined no longer counts, so a player who has raced can enter the same
    // challenge again at once. A request 90 seconds after the stored time finds the room again,
    // and one after 120 seconds does not.
    return call.db.Text(R"(SELECT rid FROM seats JOIN matches USING (rid)
                           WHERE account = ? AND template = ? AND seats.state = ? AND time > ?
                                 AND expires IS NOT NULL AND invitee IS NULL)",
                        {call.me, call.Text("id"), SeatState::Joined, call.world.now - kRepeatSeconds});
}

Match EnterNewMatch(Call& call, bool isPublic) {
    const Match match = matches::Create(call.world, RequestedChallenge(call), call.me, isPublic);
    matches::Seat(call.world, match, call.me);
    return match;
}

Match EnterMatch(Call& call) {
    // This has to come before the search for a waiting room, or a repeated request could seat the
    // player in a second match.
    if (const std::string room = RoomJustEntered(call); !room.empty()) return matches::Load(call.world, room);
    // The lowest rowid comes first, so the room opened earliest is filled first. Rooms hosted by
    // the caller are skipped, or players could be paired with themselves.
    const std::string waiting =
        call.db.Text("SELECT rid FROM matches WHERE public AND state = ? AND template = ? AND host <> ? ORDER BY rowid",
                     {State::Waiting, call.Text("id"), call.me});
    // A battle zone match is opened as not public, so the query above does not offer it to others
    // and FindMatch does not send a resident to it.
    if (waiting.empty()) return EnterNewMatch(call, !matches::IsBattleZone(RequestedChallenge(call)));
    const Match match = matches::Load(call.world, waiting);
    matches::Seat(call.world, match, call.me);
    return match;
}

/// The client asks again, naming its room, when it has waited long enough: then a resident steps in.
Value FindMatch(Call& call) {
    if (call.Text("rid").empty()) return Pairing(call, EnterMatch(call));
    const Match match = OwnMatch(call);
    if (match.IsOver()) return WithStatus(Status::Full, Value::Object({{"rid", match.room}}));
    if (match.isPublic && match.state == State::Waiting && call.world.residentsPlay) {
        matches::SeatResident(call.world, match, residents::Draw(call.world, 1).at(0).AsString());
    }
    // The local match was loaded before a resident sat down, but Pairing looks up the players and
    // the other seat by room, so the newcomer is in this reply.
    return Pairing(call, match);
}

Value FindBot(Call& call) {
    // FindMatch handles both cases: it loads the named room, or finds the recent one by the same
    // lookup. A repeated request therefore seats no second bot.
    if (!call.Text("rid").empty() || !RoomJustEntered(call).empty()) return FindMatch(call);
    const Match match = EnterNewMatch(call, false);
    const json::Array bots = call.db.Column("SELECT id FROM accounts WHERE kind = 'bot'");
    matches::Seat(call.world, match, call.world.DrawFrom(bots).AsString());
    return Pairing(call, match);
}

Value JoinRoom(Call& call) {
    const Match match = matches::Load(call.world, call.Text("rid"));
    Require(!match.IsOver(), Status::Full);
    // A player who already has a seat skips this and simply gets the pairing again, so a repeated
    // join does not seat them twice.
    if (!matches::IsSeated(call.world, match, call.me)) matches::Seat(call.world, match, call.me);
    return Pairing(call, match);
}

Value NewLiveRoom(Call& call) {
    return Value::Object({{"rid", matches::Create(call.world, RequestedChallenge(call), call.me, false).room}});
}

/// Both players of a live room send this, and each pays only for themselves.
Value RegisterLiveMatch(Call& call) {
    const std::string room = call.Text("rid");
    // The caller must be in the list exactly once; a list that leaves them out or names them twice
    // is refused.
    Require(!room.empty() && std::ranges::count(call.body["players"].Items(), Value(call.me)) == 1, Status::Refused);
    // Whichever player's request comes first creates the match under the given room id, and the
    // other's finds it there and loads it.
    const Match match = call.db.Exists("SELECT 1 FROM matches WHERE rid = ?", {room})
                            ? matches::Load(call.world, room)
                            : matches::Create(call.world, RequestedChallenge(call), call.me, false, room);
    // For the second player this compares their challenge with the one the room was made for, so
    // one room cannot be registered for two different challenges.
    Require(match.challenge == RequestedChallenge(call), Status::Refused);
    Require(!match.IsOver(), Status::Full);
    const Value reply = Value::Object({{"pattern_id", match.pattern}});
    // A repeat still carries the pattern, so a client that lost the first reply can go on. Once
    // the match is over the check above answers Full instead.
    if (matches::IsSeated(call.world, match, call.me)) return WithStatus(Status::AlreadyDone, reply);
    matches::Seat(call.world, match, call.me);
    return reply;
}

/// Also asked by a player who has only been invited.
Value Result(Call& call) {
    const Value players = matches::Players(call.world, call.Text("rid"));
    Require(players.Size() > 0, Status::NotFound);
    return Value::Object({{"leaderboard", players}});
}

Value SubmitScore(Call& call) {
    matches::Finish(call.world, OwnMatch(call), call.me, SeatState::Completed, call.body);
    return Result(call);
}

/// The sender's word counts for a bot's score only. A person sends their own, or forfeits when the match expires.
Value SubmitBothScores(Call& call) {
    const Match match = OwnMatch(call);
    const std::string opponent = matches::OpponentOf(call.world, match, call.me);
    if (accounts::KindOf(call.world, opponent) == "bot") {
        matches::Finish(call.world, match, opponent, SeatState::Completed,
                        Value::Object({{"score", call.body["opp_score"]}, {"dur", call.body["dur"]}}));
    }
    // SubmitScore loads the match again, so it works on what the bot's finish has left behind and
    // not on the copy held here.
    return SubmitScore(call);
}

Value Quit(Call& call) {
    const Match match = OwnMatch(call);
    if (match.state == State::Waiting) matches::CallOff(call.world, match, State::Cancelled);
    matches::Finish(call.world, match, call.me, SeatState::Quit, {});
    return {};
}

Value Cancel(Call& call) {
    const Match match = matches::Load(call.world, call.Text("challenge_rid"));
    Require(call.me == match.host || call.me == match.invitee, Status::NotFound);
    // Cancelling a match that is already over succeeds without doing anything, so a repeat is
    // harmless. One that is running but can no longer be called off gets Full.
    if (match.IsOver()) return {};
    Require(matches::CanCallOff(call.world, match), Status::Full);
    // A decline outranks a timeout: with both flags set the state is Declined, and with neither it
    // is Cancelled.
    const State state = call.body["decline"].AsBool()   ? State::Declined
                        : call.body["timeout"].AsBool() ? State::TimedOut
                                                        : State::Cancelled;
    matches::CallOff(call.world, match, state);
    return {};
}

Value InvitationState(Call& call) {
    // The number of the enum value goes to the client as it is, so renumbering State would change
    // what clients read.
    return Value::Object({{"g_state", static_cast<int>(matches::Load(call.world, call.Text("c_rid")).state)}});
}

}  // namespace

void AddMatchMessages(Router& router) {
    router.Add(188, FindMatch);
    router.Add(189, SubmitScore);
    router.Add(190, Result);
    router.Add(191, Quit);
    router.Add(213, SubmitScore);
    router.Add(216, JoinRoom);
    router.Add(225, Cancel);
    router.Add(226, SubmitBothScores);
    router.Add(232, RegisterLiveMatch);
    router.Add(233, NewLiveRoom);
    router.Add(234, InvitationState);
    router.Add(235, FindBot);
}

}  // namespace wb::sandbox
