/*
 * Handles friendships, requests and the search for other players. Friendships, requests and blocks
 * are all rows of the relations table, told apart by kind, and are changed only through the social
 * functions. Requests and blocks run from one account to another, while a friendship is removed
 * both ways. The lists of friends and requests carry checksums, so that the client need not
 * receive again what it already has.
 */
#include <algorithm>

#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Ledger.h"
#include "sandbox/server/world/Residents.h"
#include "sandbox/server/world/Social.h"

namespace wb::sandbox {
namespace {

using json::Value;

// The numbers are those of the request's "type". Random has no case of its own in Discover, where
// the default leaves the shuffled order alone.
enum class Discovery { NearBy = 1, TopPlayers = 2, Random = 3, Frequent = 4 };

/// The lists go along only when the client does not hold them.
Value WithChecksum(const Call& call, std::string_view key, Value lists) {
    // The checksum must be taken before the key is added, since it covers the lists alone.
    const std::string checksum = ChecksumOf(lists);
    if (call.Text(key) == checksum) lists = Value();
    lists.Set(key, checksum);
    return lists;
}

Value Friends(Call& call) {
    // Sorting matters beyond display: a different order of the same friends would change the
    // checksum and send the list again.
    const json::Array friends = call.db.Rows(R"(
        SELECT cards.*, phone FROM relations JOIN cards ON account_id = other JOIN accounts ON id = other
        WHERE account = ? AND relations.kind = ? ORDER BY cards.name)",
                                             {call.me, social::kFriend});
    return WithChecksum(call, "friends_checksum", Value::Object({{"details", friends}}));
}

json::Array RequestsBetween(Call& call, const Value& from, const Value& to) {
    // One side is passed as null. In SQL a comparison with null is never true, so only the other
    // side selects rows.
    return call.db.Rows(R"(
        SELECT account AS "from", f.name AS name_from, f.pic_url AS pic_url_from, f.pic_hash AS pic_hash_from,
               f.pro AS pro_from, f.official AS official_from,
               other AS "to", t.name AS name_to, t.pic_url AS pic_url_to, t.pic_hash AS pic_hash_to,
               t.pro AS pro_to, t.official AS official_to, CAST(time AS TEXT) AS time
        FROM relations JOIN cards f ON f.account_id = account JOIN cards t ON t.account_id = other
        WHERE kind = ? AND (account = ? OR other = ?) ORDER BY relations.time DESC)",
                        {social::kRequest, from, to});
}

Value Requests(Call& call) {
    return WithChecksum(call, "req_checksum",
                        Value::Object({{"requests_from", RequestsBetween(call, call.me, nullptr)},
                                       {"requests_to", RequestsBetween(call, nullptr, call.me)}}));
}

Value FriendsAndRequests(Call& call) {
    // The two halves have separate checksums, so one list can be sent while the other is left out.
    return Merged(Friends(call), Requests(call));
}

/// Two players who ask each other are friends. Asking lifts the asker's block.
Value SendRequest(Call& call) {
    World& world = call.world;
    const std::string other = call.Text("id_to");
    // An account without a kind does not exist. Asking oneself gets the same answer.
    Require(other != call.me && !accounts::KindOf(world, other).empty(), Status::NotFound);
    Require(!social::Has(world, other, social::kBlock, call.me), Status::ChatBlocked);
    Require(!social::Has(world, call.me, social::kFriend, other), Status::AlreadyDone);
    // The block is lifted only after the checks above, so a refused request leaves it in place.
    social::Set(world, call.me, social::kBlock, other, false);
    // When the other player has already asked, their request is accepted and no new one is stored.
    // The notice and the prompt below depend on Set reporting true for the new request.
    if (!social::AcceptRequest(world, call.me, other) && social::Set(world, call.me, social::kRequest, other, true)) {
        world.Push(other, Notice::FriendRequest, "Friend request",
                   accounts::NameOf(world, call.me) + " wants to be your friend", Value::Object({{"fid", call.me}}));
        residents::Prompt(world, other, residents::Errand::AcceptFriend, call.me);
    }
    return {};
}

Value AnswerRequest(Call& call) {
    const std::string asker = call.Text("friend_id");
    if (call.body["is_accept"].AsBool()) {
        social::AcceptRequest(call.world, call.me, asker);
        // What counts is the friendship itself, not whether a request was just accepted. Accepting
        // twice therefore succeeds, and accepting someone who never asked fails.
        Require(social::Has(call.world, call.me, social::kFriend, asker), Status::NotFound);
    } else {
        // The request runs from the asker to the caller, hence the order of the accounts.
        // Declining sends the asker no notice.
        social::Set(call.world, asker, social::kRequest, call.me, false);
    }
    return {};
}

Value RemoveFriend(Call& call) {
    social::SetBothWays(call.world, call.me, social::kFriend, call.Text("friend_id"), false);
    return {};
}

Value MatchContacts(Call& call) {
    // Only numbers that belong to an account appear here, unlike in MatchInvitations. The array is
    // wrapped in a Value so that json_each can read it as one parameter.
    return Value::Object({{"details", call.db.Rows(R"(
        SELECT phone AS contact, cards.* FROM accounts JOIN cards ON account_id = id
        WHERE phone IN (SELECT value FROM json_each(?)))",
                                                   {Value(call.body["contacts"].Items())})}});
}

/// Every number, with the account of those that have one.
Value MatchInvitations(Call& call) {
    json::Array contacts;
    for (const Value& number : call.body["contacts"].Items()) {
        contacts.push_back(accounts::Card(call.world, accounts::WithPhone(call.world, number.ToText())));
        // The number is set as the client sent it, so that it can match the answer to its contact
        // even without an account.
        contacts.back().Set("contact", number);
    }
    return Value::Object({{"details", contacts}});
}

Value Discover(Call& call) {
    // Friends and blocked accounts are left out. The total adds up tournament wins in the winnings
    // purse and turns hundredths into whole units, with 0 for a player without wins.
    json::Array players = call.db.Rows(R"(
        SELECT cards.*, state, city,
               (SELECT IFNULL(SUM(amount), 0) / 100 FROM ledger
                WHERE account = accounts.id AND purse = ?2 AND type = ?3) AS total_w,
               (SELECT COUNT(*) FROM entries WHERE account = accounts.id) AS t_num
        FROM accounts JOIN cards ON account_id = id
        WHERE kind IN ('player', 'resident') AND id <> ?1
              AND id NOT IN (SELECT other FROM relations WHERE account = ?1 AND kind IN ('friend', 'block')))",
                                       {call.me, ledger::kWinnings, ledger::kTournamentWin.type});
    const std::string home = call.db.Text("SELECT state FROM accounts WHERE id = ?", {call.me});
    // A higher merit comes first. For NearBy it is 1 for players from the caller's state and 0 for
    // others.
    const auto merit = [&](const Value& player) -> std::int64_t {
        switch (static_cast<Discovery>(call.body["type"].AsInt())) {
            case Discovery::NearBy: return player["state"].AsString() == home;
            case Discovery::TopPlayers: return player["total_w"].AsInt();
            case Discovery::Frequent: return player["t_num"].AsInt();
            default: return 0;
        }
    };
    // The shuffle must come before the sort, and the sort must be stable, so that players of equal
    // merit stay in random order. NearBy thus gives the home state's players in random order,
    // followed by the rest.
    std::ranges::shuffle(players, call.world.random);
    std::ranges::stable_sort(players, std::greater(), merit);
    // The minimum keeps resize from padding the list with empty entries: 7 players with a limit of
    // 20 stay 7. Only the page's limit is used, not its offset, as the order can change from call
    // to call.
    players.resize(std::min(std::ssize(players), Page(call.body).limit));
    return Value::Object({{"details", players}});
}

}  // namespace

void AddFriendMessages(Router& router) {
    router.Add(160, MatchContacts);
    router.Add(163, SendRequest);
    router.Add(164, AnswerRequest);
    router.Add(165, RemoveFriend);
    router.Add(166, Friends);
    router.Add(170, Requests);
    router.Add(179, MatchInvitations);
    router.Add(180, Discover);
    router.Add(204, FriendsAndRequests);
}

}  // namespace wb::sandbox
