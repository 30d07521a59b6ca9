/*
 * Answers requests about other players: profiles, likes, blocks, reports, proposed bans and when
 * they were last seen. A like or a block is stored in one direction, from the caller to the other
 * account, so a like and its return are separate relations. Handlers that act on another player
 * take the id through OtherPlayer, which turns away the caller's own id and accounts that do not
 * exist.
 */
#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Social.h"

namespace wb::sandbox {
namespace {

using accounts::Ban;
using json::Value;

std::string OtherPlayer(Call& call, std::string_view key = "friend_id") {
    const std::string other = call.Text(key);
    Require(other != call.me && !accounts::KindOf(call.world, other).empty(), Status::NotFound);
    return other;
}

Value Profile(Call& call) {
    const std::string other = call.Text("friend_id");
    // The id does not go through OtherPlayer, so players can open their own profile here as well.
    Value profile = Found(accounts::PublicProfile(call.world, other));
    profile.Set("friend", social::Has(call.world, call.me, social::kFriend, other));
    profile.Set("liked", social::Has(call.world, call.me, social::kLike, other));
    profile.Set("blocked", social::Has(call.world, call.me, social::kBlock, other));
    profile.Set("ban", static_cast<int>(accounts::BanOf(call.world, other)));
    return Value::Object({{"details", profile}});
}

Value Like(Call& call) {
    const std::string other = OtherPlayer(call);
    const bool likes = call.body["is_like"].AsBool();
    // Set must stand first: with the operands swapped, the short circuit would skip it when
    // is_like is false, and a like could not be taken back. The message and the push follow only a
    // like for which Set returns true.
    if (social::Set(call.world, call.me, social::kLike, other, likes) && likes) {
        social::Post(call.world, {.room = social::PersonalRoom(call.me, other),
                                  .sender = call.me,
                                  .recipient = other,
                                  .kind = social::MessageKind::Like});
        call.world.Push(other, Notice::Liked, "New like", accounts::NameOf(call.world, call.me) + " likes your profile",
                        Value::Object({{"fid", call.me}}));
    }
    return {};
}

Value Likers(Call& call) {
    const Page page(call.body);
    // The caller is ?1 in both directions: as r.other to find who likes them, and as account in
    // the inner query to find whom they like. If B and then C like the caller, who likes C back,
    // the rows are C with liked true, then B with liked false.
    const json::Array likers = call.db.Rows(R"(
        SELECT cards.*, city, state, id IN (SELECT other FROM relations WHERE account = ?1 AND kind = ?2) AS "liked?"
        FROM relations r JOIN accounts ON id = r.account JOIN cards ON account_id = id
        WHERE r.other = ?1 AND r.kind = ?2 ORDER BY r.rowid DESC LIMIT ?3 OFFSET ?4)",
                                            {call.me, social::kLike, page.limit, page.offset});
    // Counts the likes on every page, so 45 likes read 20 at a time still give 45.
    const std::int64_t count =
        call.db.Int("SELECT COUNT(*) FROM relations WHERE other = ? AND kind = ?", {call.me, social::kLike});
    return Value::Object({{"likers", likers}, {"count", count}});
}

Value Block(Call& call) {
    const std::string other = OtherPlayer(call);
    const bool blocks = call.body["is_block"].AsBool();
    social::Set(call.world, call.me, social::kBlock, other, blocks);
    // A block also drops friend requests in both directions, and lifting the block does not bring
    // them back.
    if (blocks) social::SetBothWays(call.world, call.me, social::kRequest, other, false);
    return {};
}

Value Report(Call& call) {
    call.db.Run("INSERT INTO reports VALUES (?, ?, 'player', ?)", {call.me, OtherPlayer(call), call.world.now});
    return {};
}

Value ProposeBan(Call& call) {
    const auto ban = static_cast<Ban>(call.body["ban"].AsInt());
    Require(accounts::IsAdmin(call.world, call.me) && (ban == Ban::ChatProposed || ban == Ban::GameProposed),
            Status::Refused);
    const std::string other = OtherPlayer(call, "report_id");
    call.db.Run("INSERT INTO reports VALUES (?, ?, ?, ?)", {call.me, other, call.Text("reason"), call.world.now});
    // The test for ban = 0 keeps a ban or proposal that is already there from being overwritten.
    // The report above is recorded either way.
    call.db.Run("UPDATE accounts SET ban = ? WHERE id = ? AND ban = 0", {ban, other});
    return {};
}

Value OnlineStatus(Call& call) {
    Value lastSeen = Value::Object();
    for (const Value& id : call.body["user_ids"].Items()) {
        lastSeen.Set(id.ToText(), accounts::LastSeen(call.world, id.ToText()));
    }
    return Value::Object({{"details", lastSeen}});
}

}  // namespace

void AddPlayerMessages(Router& router) {
    router.Add(169, Profile);
    router.Add(171, Like);
    router.Add(173, Block);
    router.Add(174, Report);
    router.Add(184, ProposeBan);
    router.Add(217, Likers);
    router.Add(229, OnlineStatus);
}

}  // namespace wb::sandbox
