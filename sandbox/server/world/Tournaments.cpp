/*
 * Runs tournaments from opening to settlement, with the database as the only state. Open turns a
 * plan into a row and enters residents; Register and SubmitScore serve a player in between; Update
 * settles what has ended and opens the next round of a series. The `details` JSON holds what stays
 * fixed, while entries, closing time and the `rewarded` and `refund` flags have columns of their
 * own. Time is world.now throughout, so a caller that moves the clock can play out a past
 * tournament.
 */
#include "sandbox/server/world/Tournaments.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/server/world/Ledger.h"
#include "sandbox/server/world/Prizes.h"
#include "sandbox/server/world/Residents.h"
#include "sandbox/server/world/Social.h"

namespace wb::sandbox::tournaments {
namespace {

constexpr int kMegaTournament = 16;
constexpr int kChatLines = 3;

// The fee and its refund go under this same name, which ties the two together. Prizes add "/prize"
// to it and so stay apart from the fee.
std::string EntryOrder(const std::string& tournament) {
    return "tournament/" + tournament;
}

std::int64_t EntrantCount(World& world, std::string_view tournament) {
    return world.db.Int("SELECT COUNT(*) FROM entries WHERE tournament = ?", {tournament});
}

/// Residents enter for nothing and bring their score along.
void AddResidents(World& world, const json::Value& details, std::int64_t count) {
    const std::string& id = details["id"].AsString();
    // The scores are stamped with the start, so they are never later than a player's, which
    // SubmitScore accepts only from the start on.
    const std::int64_t start = details["start"].AsInt();
    // Fewer may come back than asked for, which is why the chat below is bounded by the residents'
    // real number.
    const json::Array residents = residents::Draw(world, count);
    for (const json::Value& resident : residents) {
        world.db.Run("INSERT INTO entries (tournament, account, score, scored) VALUES (?, ?, ?, ?)",
                     {id, resident, residents::DrawScore(world), start});
    }

    const json::Array& lines = world.content["tournament_chat"].Items();
    // The chat starts at a random line and wraps round: of 10 lines, starting at 9, it takes 9, 0
    // and 1. The content must hold at least one line, for the draw and the remainder.
    const int firstLine = world.Draw(0, static_cast<int>(lines.size()) - 1);
    for (int line = 0; line < std::min<int>(kChatLines, std::ssize(residents)); ++line) {
        social::Post(world, {.room = id,
                             .sender = residents[line].AsString(),
                             .text = lines[(firstLine + line) % lines.size()].AsString(),
                             .age = (kChatLines - line) * kMinute});
    }
}

void RefundEntrants(World& world, const std::string& tournament) {
    for (const json::Value& account :
         world.db.Column("SELECT account FROM entries WHERE tournament = ?", {tournament})) {
        // The entries include residents, who entered without paying, so this is called for them
        // too.
        ledger::Refund(world, account.AsString(), EntryOrder(tournament), ledger::kTournamentRefund);
    }
    // Either flag takes the tournament out of Update's query; without it the next Update would
    // settle it again.
    world.db.Run("UPDATE tournaments SET refund = 1 WHERE id = ?", {tournament});
}

void PayWinners(World& world, const json::Value& details, std::int64_t entrants) {
    const std::string& id = details["id"].AsString();
    for (const json::Value& standing :
         world.db.Rows("SELECT account, rank FROM standings WHERE tournament = ?", {id})) {
        const std::string& account = standing["account"].AsString();
        const std::int64_t rank = standing["rank"].AsInt();
        // Everyone in the standings hears their rank, so this comes before those without a prize
        // are skipped.
        world.Push(account, Notice::TournamentResult, details["name"].AsString(), fmt::format("You finished #{}", rank),
                   json::Value::Object({{"tid", id}}));
        const json::Value prizes = PrizesOf(details, world.settings["p_stages"], entrants, rank);
        if (prizes.Size() == 0) continue;
        ledger::RewardAll(world, {account, EntryOrder(id) + "/prize", ledger::kTournamentWin}, prizes);
        world.db.Run("UPDATE entries SET won_rewards = ? WHERE tournament = ? AND account = ?", {prizes, id, account});
    }
    world.db.Run("UPDATE tournaments SET rewarded = 1 WHERE id = ?", {id});
}

void Settle(World& world, const json::Value& details) {
    const std::int64_t entrants = EntrantCount(world, details["id"].AsString());
    // Residents count as entrants. With an `l_cnt` of 10, nine entrants are refunded and ten are
    // paid.
    if (entrants < details["l_cnt"].AsInt()) {
        RefundEntrants(world, details["id"].AsString());
    } else {
        PayWinners(world, details, entrants);
    }
}

}  // namespace

std::string Open(World& world, const json::Value& plan) {
    json::Value details = world.content["tournament_defaults"];
    details.Set("id", "T" + world.NextNumber("tournament"));
    details.Set("game", world.gameId);
    details.Set("start", world.now + plan["starts_in"].AsInt());
    // The plan is merged after the defaults and may bring its own `dur` and `deadline`, so the end
    // is worked out only below. The three keys removed next steer the opening and are not part of
    // what the client gets.
    details = Merged(std::move(details), plan);
    for (const char* key : {"series", "starts_in", "residents"}) details.Remove(key);

    // With a start of 1000, a `dur` of 600 and a `deadline` of 60, it ends at 1600 and takes
    // entries until 1540.
    const std::int64_t ends = details["start"].AsInt() + details["dur"].AsInt();
    world.db.Run("INSERT INTO tournaments (id, series, details, closes, ends) VALUES (?, ?, ?, ?, ?)",
                 {details["id"], plan["series"], details, ends - details["deadline"].AsInt(), ends});
    AddResidents(world, details, plan["residents"].AsInt());
    return details["id"].AsString();
}

json::Value Describe(World& world, std::string_view tournament, std::string_view account) {
    // The flag's column is named with a question mark but read back without it.
    const json::Value row = world.db.Row(R"(
        SELECT details, (SELECT COUNT(*) FROM entries WHERE tournament = ?1) AS p_cnt,
               EXISTS (SELECT 1 FROM entries WHERE tournament = ?1 AND account = ?2) AS "registered?"
        FROM tournaments WHERE id = ?1)",
                                         {tournament, account});
    if (row.IsNull()) return {};
    return Merged(row["details"], json::Value::Object({{"p_cnt", row["p_cnt"]}, {"registered", row["registered"]}}));
}

bool Register(World& world, const std::string& tournament, const std::string& account) {
    const json::Value details = Describe(world, tournament, account);
    // Checked first, so that an entered account gets false rather than a refusal, even once
    // entries have closed or the tournament is full.
    if (details["registered"].AsBool()) return false;
    // An unknown id has no row either and is refused like a closed tournament.
    Require(world.db.Exists("SELECT 1 FROM tournaments WHERE id = ? AND closes > ?", {tournament, world.now}),
            Status::NotRunning);
    Require(details["p_cnt"].AsInt() < details["m_cnt"].AsInt(), Status::Full);

    const auto reason = details["type"].AsInt() == kMegaTournament ? ledger::kMegaTournament : ledger::kTournamentEntry;
    // The fee comes before the entry, so an exception from the ledger leaves no unpaid entry
    // behind.
    ledger::TakeEntryFee(world, {account, EntryOrder(tournament), reason}, details, ledger::kTournamentPlayed);
    world.db.Run("INSERT INTO entries (tournament, account) VALUES (?, ?)", {tournament, account});
    return true;
}

void SubmitScore(World& world, const std::string& tournament, const std::string& account, std::int64_t score) {
    const json::Value details = Describe(world, tournament, account);
    Require(details["registered"].AsBool(), Status::NotFound);
    const std::int64_t elapsed = world.now - details["start"].AsInt();
    // The end is exclusive: a `dur` of 600 admits seconds 0 to 599, and from 600 on Update may
    // settle it.
    Require(elapsed >= 0 && elapsed < details["dur"].AsInt(), Status::NotRunning);
    // An entry without a score counts as -1, so a first score of 0 is kept. An equal score changes
    // nothing and leaves the earlier time. Negative scores are stored as 0.
    world.db.Run(R"(UPDATE entries SET score = ?1, scored = ?2
                    WHERE tournament = ?3 AND account = ?4 AND IFNULL(score, -1) < ?1)",
                 {std::max<std::int64_t>(score, 0), world.now, tournament, account});
}

void Update(World& world) {
    for (const json::Value& details :
         world.db.Column("SELECT details FROM tournaments WHERE ends <= ? AND NOT (rewarded OR refund)", {world.now})) {
        Settle(world, details);
    }
    // It is `closes` that counts, not `ends`, so a new round opens while the last one is still
    // being played out. However long the world stood still, one call opens at most one round for
    // each plan.
    const json::Array open = world.db.Column("SELECT series FROM tournaments WHERE closes > ?", {world.now});
    for (const json::Value& plan : world.content["tournaments"].Items()) {
        if (std::ranges::find(open, plan["series"]) == open.end()) Open(world, plan);
    }
}

}  // namespace wb::sandbox::tournaments
