/*
 * Carries a two-seat challenge from creation to payout through the matches and seats tables. Seat
 * charges the fee and, once both seats are taken, starts the racing deadline; Finish stores a
 * result and, with the second one, has the match decided and paid. Update closes what has run out
 * of time, by refund or by counting unfinished races as quit. A Match is a snapshot of its row, so
 * Seat and Finish load the state again before they rely on it.
 */
#include "sandbox/server/world/Matches.h"

#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Ledger.h"
#include "sandbox/server/world/Residents.h"

namespace wb::sandbox::matches {
namespace {

constexpr int kBattleZoneType = 2;
constexpr int kPatternCount = 100;
constexpr std::int64_t kWaitingSeconds = kHour;
constexpr std::int64_t kRacingSeconds = 15 * kMinute;
/// The client adds this to the lifetime of an invitation that the settings give.
constexpr std::int64_t kInvitationGraceSeconds = kMinute;

// Both seats share this id, which works because the ledger tells orders apart by account as well.
// CallOff must build the same id to find the fees.
std::string EntryOrder(const Match& match) {
    return "challenge/" + match.room;
}

json::Array Seats(World& world, const Match& match) {
    return world.db.Rows("SELECT account, state, score FROM seats WHERE rid = ? ORDER BY rowid", {match.room});
}

void End(World& world, const Match& match, State state, const json::Value& winner = {}) {
    // Clearing the expiry takes the match out of Update's reach, since a null never satisfies its
    // comparison.
    world.db.Run("UPDATE matches SET state = ?, winner = ?, expires = NULL WHERE rid = ?", {state, winner, match.room});
}

void Pay(World& world, const Match& match, const json::Value& seat, double share) {
    // A reward of 15 pays 15 to a winner, or 7.5 to each side of a tie. The order's "/prize"
    // suffix keeps the payout from being ignored as a repeat of the entry fee.
    const auto prize = json::Value::Object(
        {{"type", match.challenge["r_type"]}, {"count", match.challenge["reward"].AsDouble() * share}});
    ledger::Reward(world, {seat["account"].AsString(), EntryOrder(match) + "/prize", ledger::kChallengeWin}, prize);
}

/// Any finished race beats none.
std::int64_t Merit(const json::Value& seat) {
    // Finish stores no score below 0, so a completed race with 0 points still beats the -1 of a
    // player who quit.
    return static_cast<SeatState>(seat["state"].AsInt()) == SeatState::Completed ? seat["score"].AsInt() : -1;
}

// Both seats must exist and have ended. If both quit, their merits are equal at -1 and the match
// is forfeited: nobody is paid and no fee goes back.
void Decide(World& world, const Match& match) {
    const json::Array seats = Seats(world, match);
    const json::Value& first = seats.at(0);
    const json::Value& second = seats.at(1);
    if (Merit(first) != Merit(second)) {
        const json::Value& winner = Merit(first) > Merit(second) ? first : second;
        Pay(world, match, winner, 1);
        End(world, match, State::Won, winner["account"]);
    } else if (Merit(first) >= 0) {
        for (const json::Value& seat : seats) Pay(world, match, seat, 0.5);
        End(world, match, State::Tied);
    } else {
        End(world, match, State::Forfeited);
    }
}

void AnnounceResult(World& world, const Match& match, std::string_view account) {
    world.Push(account, Notice::ChallengeResult, match.challenge["name"].AsString(), "The result is in",
               json::Value::Object({{"cid", match.challenge["id"]}, {"rid", match.room}}));
}

}  // namespace

json::Value Template(const World& world, std::string_view id) {
    const json::Value& challenge = ItemWith(world.content["challenges"], "id", id);
    if (challenge.IsNull()) return {};
    return Merged(json::Value::Object({{"game", world.gameId}, {"m_cnt", 2}}), challenge);
}

bool IsBattleZone(const json::Value& challenge) {
    return challenge["type"].AsInt() == kBattleZoneType;
}

Match Load(World& world, std::string_view room) {
    // The row keeps only the template's id, so the challenge is read from the current content on
    // each load.
    const json::Value row = Found(world.db.Row("SELECT * FROM matches WHERE rid = ?", {room}));
    return {.room = row["rid"].AsString(),
            .challenge = Template(world, row["template"].AsString()),
            .state = static_cast<State>(row["state"].AsInt()),
            .pattern = row["pattern_id"].AsInt(),
            .host = row["host"].AsString(),
            .invitee = row["invitee"].AsString(),
            .isPublic = row["public"].AsBool()};
}

Match Create(World& world, const json::Value& challenge, const std::string& host, bool isPublic, std::string room) {
    if (room.empty()) room = "R" + world.NextNumber("match");
    const std::int64_t lifetime = IsBattleZone(challenge)
                                      ? world.settings["bz_chlng_expiry_dur"].AsInt() + kInvitationGraceSeconds
                                      : kWaitingSeconds;
    world.db.Run(
        "INSERT INTO matches (rid, template, created, expires, pattern_id, public, host) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {room, challenge["id"], world.now, world.now + lifetime, world.Draw(1, kPatternCount), isPublic, host});
    // Reading the row back fills in the columns that the insert leaves to the database, such as
    // the state and the invitee.
    return Load(world, room);
}

bool IsSeated(World& world, const Match& match, std::string_view account) {
    return world.db.Exists("SELECT 1 FROM seats WHERE rid = ? AND account = ?", {match.room, account});
}

std::string OpponentOf(World& world, const Match& match, std::string_view account) {
    return world.db.Text("SELECT account FROM seats WHERE rid = ? AND account <> ?", {match.room, account});
}

json::Value Players(World& world, std::string_view room) {
    json::Value players = json::Value::Object();
    for (const json::Value& seat : world.db.Rows(R"(
             SELECT cards.*, rid, state, score, lev, dur, CAST(time AS TEXT) AS time
             FROM seats JOIN cards ON account_id = account WHERE rid = ? ORDER BY seats.rowid)",
                                                 {room})) {
        players.Set(seat["account_id"].AsString(), seat);
    }
    return players;
}

void Seat(World& world, const Match& match, const std::string& account) {
    // Without an invitee anyone may sit down; with one, only the invitee and the host.
    const bool isInvited = match.invitee.empty() || account == match.invitee || account == match.host;
    Require(Load(world, match.room).state == State::Waiting && isInvited, Status::Full);
    // Only players pay. Other kinds sit for free, so a later refund finds nothing booked for them.
    if (accounts::KindOf(world, account) == "player") {
        ledger::TakeEntryFee(world, {account, EntryOrder(match), ledger::kChallengeEntry}, match.challenge,
                             ledger::kChallengePlayed);
    }
    world.db.Run("INSERT INTO seats (rid, account, state, time) VALUES (?, ?, ?, ?)",
                 {match.room, account, SeatState::Joined, world.now});
    // The first seat leaves the match waiting with its original expiry. The second replaces that
    // with the racing deadline.
    if (OpponentOf(world, match, account).empty()) return;
    world.db.Run("UPDATE matches SET state = ?, expires = ? WHERE rid = ?",
                 {State::BothJoined, world.now + kRacingSeconds, match.room});
}

void SeatResident(World& world, const Match& match, const std::string& resident) {
    Seat(world, match, resident);
    const auto result = json::Value::Object({{"score", residents::DrawScore(world)}, {"dur", world.Draw(40, 150)}});
    // If the other seat is still racing, this only stores the score, and the match is decided when
    // that player finishes.
    Finish(world, match, resident, SeatState::Completed, result);
}

void Finish(World& world, const Match& match, std::string_view account, SeatState state, const json::Value& result) {
    if (Load(world, match.room).IsOver()) return;
    // The condition on the joined state makes the first result final: a later call for the same
    // seat changes no row.
    world.db.Run(R"(UPDATE seats SET state = ?, score = MAX(?, 0), lev = ?, dur = ?, play_details = ?, time = ?
                    WHERE rid = ? AND account = ? AND state = ?)",
                 {state, result["score"].AsInt(), result["level"].AsInt(), result["dur"].AsInt(),
                  result["play_details"].IsObject() ? result["play_details"] : json::Value(), world.now, match.room,
                  account, SeatState::Joined});
    // Counting to two, rather than looking for seats still racing, keeps a host who finishes alone
    // from ending the match before an opponent arrives.
    if (world.db.Int("SELECT COUNT(*) FROM seats WHERE rid = ? AND state <> ?", {match.room, SeatState::Joined}) == 2) {
        Decide(world, match);
        // Only the other player is notified, not the account whose result closed the match.
        AnnounceResult(world, match, OpponentOf(world, match, account));
    }
}

// Does not test whether the match may be called off; callers check that first. `state` records the
// reason, such as Refunded on expiry or Declined by a resident.
void CallOff(World& world, const Match& match, State state) {
    for (const json::Value& seat : Seats(world, match)) {
        ledger::Refund(world, seat["account"].AsString(), EntryOrder(match), ledger::kChallengeRefund);
    }
    End(world, match, state);
}

bool CanCallOff(World& world, const Match& match) {
    // This holds even if the first player has already raced, so a match that nobody joins is
    // refunded.
    if (match.state == State::Waiting) return true;
    return match.state == State::BothJoined && world.liveChallenges &&
           !world.db.Exists("SELECT 1 FROM seats WHERE rid = ? AND state <> ?", {match.room, SeatState::Joined});
}

void Update(World& world) {
    for (const json::Value& room : world.db.Column("SELECT rid FROM matches WHERE expires <= ?", {world.now})) {
        const Match match = Load(world, room.AsString());
        if (CanCallOff(world, match)) {
            CallOff(world, match, State::Refunded);
            continue;
        }
        // Quitting is applied to both seats, but a completed one keeps its result. If one player
        // scored 900 and the other never finished, the first call changes nothing or settles the
        // match, and the player with 900 wins either way.
        for (const json::Value& seat : Seats(world, match)) {
            Finish(world, match, seat["account"].AsString(), SeatState::Quit, {});
        }
    }
}

}  // namespace wb::sandbox::matches
