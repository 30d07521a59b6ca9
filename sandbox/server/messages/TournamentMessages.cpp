#include <algorithm>

#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Tournaments.h"

namespace wb::sandbox {
namespace {

using json::Value;

Value DescribeAll(Call& call, const json::Array& ids) {
    Value list = Value::List();
    for (const Value& id : ids) {
        if (Value details = tournaments::Describe(call.world, id.ToText(), call.me); !details.IsNull()) {
            list.Push(std::move(details));
        }
    }
    return list;
}

/// A targeted tournament is listed only for those whose campaigns name its category, or who are in it.
bool IsListed(const Call& call, const Value& details) {
    if (!details["targeted"].AsBool() || details["registered"].AsBool()) return true;
    if (details["cat"] == call.world.settings["first_cash_trn_cat"]) return call.body["frst_trn_req"].AsBool();
    return std::ranges::count(call.body["categories"].Items(), details["cat"]) > 0;
}

Value ListTournaments(Call& call) {
    Value listed = DescribeAll(call, call.db.Column(R"(
        SELECT id FROM tournaments
        WHERE closes > ?1 OR ends > ?1 AND id IN (SELECT tournament FROM entries WHERE account = ?2) ORDER BY rowid)",
                                                    {call.world.now, call.me}));
    std::erase_if(listed.EditItems(), [&](const Value& details) { return !IsListed(call, details); });
    Value ids = Value::List();
    for (const Value& details : listed.Items()) ids.Push(details["id"]);
    return Value::Object(
        {{"game_id", call.world.gameId}, {"checksum", ChecksumOf(ids)}, {"tournaments", ids}, {"trn_details", listed}});
}

Value StaticDetails(Call& call) {
    return Value::Object({{"tournaments", DescribeAll(call, call.body["t_ids"].Items())}});
}

Value DynamicDetails(Call& call) {
    Value list = DescribeAll(call, call.body["t_ids"].Items());
    for (Value& each : list.EditItems()) {
        each = Value::Object(
            {{"id", each["id"]}, {"name", each["name"]}, {"p_cnt", each["p_cnt"]}, {"registered", each["registered"]}});
    }
    return Value::Object({{"tournaments", list}});
}

Value Register(Call& call) {
    return WithStatus(tournaments::Register(call.world, call.Text("tid"), call.me) ? Status::Ok : Status::AlreadyDone);
}

/// Everybody gets one such tournament: asking again names the same one.
Value RegisterForFirstCash(Call& call) {
    const std::string id = call.db.Text(R"(
        SELECT id FROM tournaments LEFT JOIN entries ON tournament = id AND account = ?
        WHERE details ->> 'cat' = ? AND (account IS NOT NULL OR closes > ?) ORDER BY account IS NULL)",
                                        {call.me, call.world.settings["first_cash_trn_cat"], call.world.now});
    const Status status = tournaments::Register(call.world, id, call.me) ? Status::Ok : Status::AlreadyDone;
    return WithStatus(status, Value::Object({{"trn_details", DescribeAll(call, {id})}}));
}

Value Ranks(Call& call, std::int64_t first, std::int64_t last) {
    const std::string tournament = call.Text("tid");
    Require(call.db.Exists("SELECT 1 FROM tournaments WHERE id = ?", {tournament}), Status::NotFound);
    const json::Array rows = call.db.Rows(R"(
        SELECT account AS user, name, pic_url, pic_hash, pro, official, rank, score, won_rewards
        FROM standings JOIN cards ON account_id = account
        WHERE tournament = ? AND rank BETWEEN ? AND ? ORDER BY rank)",
                                          {tournament, first, last});
    const std::int64_t count = call.db.Int("SELECT COUNT(score) FROM entries WHERE tournament = ?", {tournament});
    return Value::Object({{"count", count}, {"leaderboard", rows}});
}

Value StandingIn(Call& call, const std::string& tournament) {
    return call.db.Row("SELECT rank, score, won_rewards FROM standings WHERE tournament = ? AND account = ?",
                       {tournament, call.me});
}

/// The player between their two neighbours; nobody until the player has a score.
Value RanksAroundPlayer(Call& call) {
    const std::int64_t rank = StandingIn(call, call.Text("tid"))["rank"].AsInt(-1);
    return Ranks(call, rank - 1, rank + 1);
}

Value SubmitScore(Call& call) {
    tournaments::SubmitScore(call.world, call.Text("tid"), call.me, call.body["score"].AsInt());
    return RanksAroundPlayer(call);
}

/// No two entrants share a rank, so the page number says as much as the last row that the client holds.
Value PageOfRanks(Call& call) {
    const Page page(call.body);
    return Ranks(call, page.offset + 1, page.offset + page.limit);
}

Value History(Call& call) {
    const Page page(call.body);
    const Value wanted = call.body["t_ids"].Size() > 0 ? call.body["t_ids"] : Value();
    json::Array history = call.db.Rows(R"(
        SELECT id, rewarded, refund, c_claim FROM entries JOIN tournaments ON id = tournament
        WHERE account = ?1 AND (?2 IS NULL OR id IN (SELECT value FROM json_each(?2)))
        ORDER BY ends DESC LIMIT ?3 OFFSET ?4)",
                                       {call.me, wanted, page.limit, page.offset});
    for (Value& entry : history) {
        const std::string id = entry["id"].AsString();
        entry = Merged(Merged(tournaments::Describe(call.world, id, call.me), entry), StandingIn(call, id));
    }
    return Value::Object({{"history", history}});
}

}  // namespace

void AddTournamentMessages(Router& router) {
    router.Add(108, Register);
    router.Add(109, SubmitScore);
    router.Add(110, RanksAroundPlayer);
    router.Add(111, PageOfRanks);
    router.Add(123, PageOfRanks);
    router.Add(136, History);
    router.Add(176, ListTournaments);
    router.Add(177, StaticDetails);
    router.Add(178, DynamicDetails);
    router.Add(198, ListTournaments);
    router.Add(212, RegisterForFirstCash);
    router.Add(218, SubmitScore);
}

}  // namespace wb::sandbox
