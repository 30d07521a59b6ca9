/*
 * Answers the game's older message protocol, in which one POST carries a numeric message_type and
 * a JSON envelope in the field data. ServeGameServer checks both, Handle picks the function for
 * the type, and the result is wrapped in a reply. Malformed requests get HTTP 400, while a refused
 * message still gets HTTP 200 with kFailure inside. Scores and challenge records live in the
 * world's database; the residents' scores are computed afresh for each leaderboard.
 */
#include "sandbox/server/legacy/GameServer.h"

#include <algorithm>

#include "engine/codec/Codec.h"
#include "engine/text/DateTime.h"
#include "engine/text/Text.h"
#include "sandbox/server/core/World.h"

namespace wb::sandbox {
namespace {

using json::Value;

/// A reply's own fields; nothing for a refusal.
using Outcome = std::optional<Value>;

// These go into the status field of message_data and are separate from the HTTP status.
constexpr int kSuccess = 301;
constexpr int kFailure = 302;
constexpr char kAppId[] = "com.Castrel.ZorvaT";

enum Message {
    kLeaderboard = 101,
    kAds = 103,
    kPostScore = 104,
    kDailyLeaderboard = 107,
    kSponsor = 110,
    kNewSponsor = 112,
    kCreateRecord = 113,
    kQueryRecords = 114,
    kUpdateRecord = 115,
};

struct Standing {
    std::string name;  // in Base64
    std::int64_t score = 0;
};

/// "Aarav M", because the game shows twelve bytes of a name.
std::string ShortName(const std::string& name) {
    // For "Aarav Mehta" the blank is at 5, so seven characters remain; a name without a blank is
    // kept whole.
    const std::size_t blank = name.find(' ');
    return blank == std::string::npos ? name : name.substr(0, blank + 2);
}

/// The residents' scores of a day are made up from its date, and stay below their records.
std::vector<Standing> Standings(World& world, bool isDaily) {
    std::vector<Standing> standings;
    // The first generator always starts from its default seed, so records repeat on every call.
    // The second is seeded with the day number, so daily scores hold until midnight UTC.
    std::minstd_rand records, today(static_cast<std::uint32_t>(world.now / kDay));
    for (const Value& resident : world.content["residents"].Items()) {
        // Drawn for the daily board too, so that each resident keeps the same record on both.
        // Records run from 4000 to 93999, and a day's score is 10 to 69 percent of that: 50000 at
        // 40 percent gives 20000.
        auto score = static_cast<std::int64_t>(4000 + records() % 90000);
        if (isDaily) score = score * static_cast<std::int64_t>(10 + today() % 60) / 100;
        standings.push_back({codec::Base64Encode(ShortName(resident["name"].AsString())), score});
    }
    // Each posted name counts once, with its best score since midnight or of all time. These names
    // are added as stored, without encoding them again.
    for (const Value& row :
         world.db.Rows("SELECT name, MAX(score) AS best FROM game_scores WHERE time >= ? GROUP BY name",
                       {isDaily ? world.Today() : 0})) {
        standings.push_back({row["name"].AsString(), row["best"].AsInt()});
    }
    // Equal scores keep their order, so residents stand before posted scores.
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    return standings;
}

Value Entry(const Standing& standing, std::int64_t index) {
    return Value::Object({{"name", standing.name}, {"rank", index + 1}, {"score", standing.score}});
}

/// Requests name no player, so the asker is taken for whoever posted last, or else for a guest in the last place.
Value OwnEntry(World& world, const std::vector<Standing>& standings) {
    const std::string name = world.db.Text("SELECT name FROM game_scores ORDER BY rowid DESC LIMIT 1");
    const auto own = std::ranges::find(standings, name, &Standing::name);
    // When the name is not found, the index equals the size of the list: with 20 standings the
    // guest gets rank 21 and score 0.
    return Entry(own != standings.end() ? *own : Standing{codec::Base64Encode("Guest")}, own - standings.begin());
}

Outcome Leaderboard(World& world, const Value& request, bool isDaily) {
    // A missing or unreadable number becomes 0 and is refused below, since pages count from 1.
    const int page = text::ParseInt(request["page_index"].ToText()).value_or(0);
    const int limit = text::ParseInt(request["limit"].ToText()).value_or(0);
    if (page < 1 || limit < 1) return std::nullopt;

    const std::vector<Standing> standings = Standings(world, isDaily);
    // Page 2 with a limit of 10 starts at index 10, which is rank 11. The product is 64-bit so
    // that large pages cannot overflow it, and a page past the end yields an empty list.
    const std::int64_t first = std::int64_t{page - 1} * limit;
    Value reply = Value::Object({{"scores", Value::List()}});
    for (std::int64_t index = first; index < first + limit && index < std::ssize(standings); ++index)
        reply.Find("scores")->Push(Entry(standings[index], index));
    if (!isDaily) reply.Set("myscore", OwnEntry(world, standings));
    return reply;
}

Outcome PostScore(World& world, const Value& request) {
    if (request["first_name"].AsString().empty() || !request["score"].IsInteger()) return std::nullopt;
    world.db.Run("INSERT INTO game_scores VALUES (?, ?, ?)", {request["first_name"], request["score"], world.now});
    // A null value still counts as success, unlike nullopt; the reply then carries only its
    // status.
    return Value();
}

/// A pair has one record in each direction, so a create that is repeated makes no second one.
Outcome WriteRecord(World& world, Value record, bool isUpdate) {
    const std::string challenger = record["pFBID"].AsString(), opponent = record["oFBID"].AsString();
    if (challenger.empty() || opponent.empty()) return std::nullopt;
    std::string id =
        world.db.Text("SELECT id FROM game_challenges WHERE challenger = ? AND opponent = ?", {challenger, opponent});
    // An update needs an existing record for this pair and direction, and must name its id.
    if (isUpdate && (id.empty() || record["documentID"] != id)) return std::nullopt;
    if (id.empty()) id = "record-" + world.NextNumber("record");

    // The id and time are set here, replacing whatever the client sent, before the whole record is
    // stored.
    record.Set("documentID", id);
    record.Set("uTime",
               DateTime::FromUnixSeconds(static_cast<double>(world.now)).ToString("yyyy-MM-dd'T'HH:mm:ss") + ".000Z");
    world.db.Run("REPLACE INTO game_challenges VALUES (?, ?, ?, ?)", {id, challenger, opponent, record});
    return Value::Object({{"documentID", id}});
}

Outcome QueryRecords(World& world, const Value& request) {
    // One of the two is enough. The absent one is compared as an empty string, which matches no
    // record because WriteRecord refuses empty names.
    if (!request.Contains("pFBID") && !request.Contains("oFBID")) return std::nullopt;
    return Value::Object(
        {{"challenges",
          world.db.Column("SELECT record FROM game_challenges WHERE challenger = ? OR opponent = ? ORDER BY rowid",
                          {request["pFBID"].AsString(), request["oFBID"].AsString()})}});
}

Outcome Handle(World& world, int type, const Value& request) {
    switch (type) {
        case kLeaderboard: return Leaderboard(world, request, false);
        case kDailyLeaderboard: return Leaderboard(world, request, true);
        case kPostScore: return PostScore(world, request);
        case kCreateRecord: return WriteRecord(world, request, false);
        case kUpdateRecord: return WriteRecord(world, request, true);
        case kQueryRecords: return QueryRecords(world, request);
        case kAds:
        case kSponsor:
        case kNewSponsor: return Value();  // there are none to configure
        // Types inside the accepted range but without a case, such as 102, end as a refusal and
        // not as HTTP 400.
        default: return std::nullopt;
    }
}

}  // namespace

HttpResponse ServeGameServer(World& world, const HttpRequest& request) {
    const int type = text::ParseInt(request.Field("message_type")).value_or(0);
    // Unparsable data becomes null, which then fails the app_id check.
    const Value envelope = json::TryParse(request.Field("data")).value_or(nullptr);
    // Ads requests are let through without an envelope.
    const bool hasEnvelope = type == kAds || envelope["common"]["app_id"] == kAppId;
    if (request.method != "POST" || type < kLeaderboard || type > kUpdateRecord || !hasEnvelope) return {.status = 400};

    const Outcome outcome = Handle(world, type, envelope["message_data"]);
    Value data = outcome.value_or(nullptr);
    data.Set("status", outcome ? kSuccess : kFailure);
    return {.contentType = "application/json",
            .body = json::Write(Value::Object({{"message_type", type + 100}, {"message_data", std::move(data)}}))};
}

}  // namespace wb::sandbox
