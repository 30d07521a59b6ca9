/*
 * Answers questions about challenges and the matches played from them; nothing here changes a
 * match. Challenge descriptions come from the world's content through matches::Template, while
 * counts, history and scores come from the matches and seats tables. A seat ties an account to a
 * match by its rid, so most queries start from the caller's seats.
 */
#include <algorithm>

#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Matches.h"

namespace wb::sandbox {
namespace {

using json::Value;

using matches::State;

constexpr int kMostPending = 5;
constexpr int kChallengersShown = 8;

Value ListChallenges(Call& call) {
    Value challenges = Value::List();
    for (const Value& challenge : call.world.content["challenges"].Items()) {
        // An untargeted challenge suits everyone; a targeted one needs its category among those in
        // the request. The type must match as well, and counts as 1 when the request has none.
        const bool isWanted = !challenge["targeted"].AsBool() ||
                              std::ranges::count(call.body["categories"].Items(), challenge["category"]);
        if (isWanted && challenge["type"].AsInt() == call.body["type"].AsInt(1)) {
            challenges.Push(matches::Template(call.world, challenge["id"].AsString()));
        }
    }
    // The first figure counts the caller's matches created since the start of today. The second is
    // the template of a public match in which another host is waiting, or null when there is none.
    const Value figures = call.db.Row(R"(
        SELECT (SELECT COUNT(*) FROM seats JOIN matches USING (rid) WHERE account = ?1 AND created >= ?2) AS day_count,
               (SELECT template FROM matches WHERE public AND state = ?3 AND host <> ?1) AS open_id)",
                                      {call.me, call.world.Today(), State::Waiting});
    return Merged(Value::Object({{"challenges", challenges}}), figures);
}

Value ChallengeDetails(Call& call) {
    Value challenges = Value::List();
    for (const Value& id : call.body["c_ids"].Items()) {
        // Unknown ids are left out, so the reply can be shorter than the request.
        if (Value challenge = matches::Template(call.world, id.ToText()); !challenge.IsNull())
            challenges.Push(challenge);
    }
    return Value::Object({{"challenges", challenges}});
}

Value PendingChallenges(Call& call) {
    // An empty id matches every template, because the IN list holds the empty string; another id
    // counts only its own matches.
    const std::int64_t count = call.db.Int(R"(
        SELECT COUNT(*) FROM seats JOIN matches USING (rid)
        WHERE account = ?1 AND expires IS NOT NULL AND ?2 IN ('', template))",
                                           {call.me, call.Text("id")});
    // The count goes along with either status. Four pending matches still give Ok, the fifth gives
    // Full.
    return WithStatus(count < kMostPending ? Status::Ok : Status::Full, Value::Object({{"count", count}}));
}

/// The history tells fewer states apart than a chat card does.
State HistoryState(State state) {
    switch (state) {
        case State::Waiting:
        case State::BothJoined: return State::Started;
        // A tie is told as Won, so the history does not show it as a state of its own.
        case State::Tied: return State::Won;
        case State::Cancelled:
        case State::Declined:
        case State::TimedOut: return State::Refunded;
        default: return state;
    }
}

Value History(Call& call) {
    const Page page(call.body);
    // An empty rid selects all matches, as in PendingChallenges. The rowid settles the order of
    // matches created at the same time, which keeps pages from overlapping.
    json::Array history = call.db.Rows(R"(
        SELECT rid, template AS id, matches.state AS g_status FROM seats JOIN matches USING (rid)
        WHERE account = ?1 AND ?2 IN ('', rid) ORDER BY created DESC, matches.rowid DESC LIMIT ?3 OFFSET ?4)",
                                       {call.me, call.Text("rid"), page.limit, page.offset});
    for (Value& entry : history) {
        entry.Set("g_status", static_cast<int>(HistoryState(static_cast<State>(entry["g_status"].AsInt()))));
        entry.Set("players", matches::Players(call.world, entry["rid"].AsString()));
    }
    // This counts all the caller's seats, regardless of the rid and the page.
    const std::int64_t count = call.db.Int("SELECT COUNT(*) FROM seats WHERE account = ?", {call.me});
    return Value::Object({{"history", history}, {"count", count}});
}

Value HeadToHead(Call& call) {
    // The intersection keeps matches in which both accounts had a seat, and only those that ended
    // as won or tied. A match without a winner is a tie: five matches with two wins and one loss
    // leave two ties.
    return call.db.Row(R"(
        SELECT COUNT(*) AS total, COUNT(*) FILTER (WHERE winner = ?1) AS win,
               COUNT(*) FILTER (WHERE winner = ?2) AS lost, COUNT(*) FILTER (WHERE winner IS NULL) AS tie
        FROM matches WHERE state IN (?3, ?4) AND rid IN (
            SELECT rid FROM seats WHERE account = ?1 INTERSECT SELECT rid FROM seats WHERE account = ?2))",
                       {call.me, call.Text("friend_id"), State::Won, State::Tied});
}

Value Challengers(Call& call) {
    // The quotes around "is_friend?" are needed, since SQLite would read a bare question mark as a
    // parameter. Friends come first, then players before residents, then those always online, then
    // the most recently seen. Accounts the caller has blocked are left out.
    json::Array players = call.db.Rows(R"(
        SELECT cards.*, id IN (SELECT other FROM relations WHERE account = ?1 AND kind = 'friend') AS "is_friend?"
        FROM accounts JOIN cards ON account_id = id
        WHERE kind IN ('player', 'resident') AND id <> ?1
              AND id NOT IN (SELECT other FROM relations WHERE account = ?1 AND kind = 'block')
        ORDER BY "is_friend?" DESC, kind = 'player' DESC, always_online DESC, seen DESC LIMIT ?2)",
                                       {call.me, kChallengersShown});
    for (Value& player : players) player.Set("u_t", accounts::LastSeen(call.world, player["account_id"].AsString()));
    return Value::Object({{"details", players}});
}

}  // namespace

// Two of the handlers serve two message numbers each, so a change to ListChallenges or History
// shows in both.
void AddChallengeMessages(Router& router) {
    router.Add(187, ListChallenges);
    router.Add(196, History);
    router.Add(197, ChallengeDetails);
    router.Add(200, ListChallenges);
    router.Add(214, History);
    router.Add(215, PendingChallenges);
    router.Add(227, HeadToHead);
    router.Add(231, Challengers);
}

}  // namespace wb::sandbox
