/*
 * Carries group and personal chat, both kept in the chat table and told apart by room. A group
 * room is the global one or a tournament's id; a personal room's id is built from its two
 * accounts. Handlers first resolve the room through GroupRoom or Partner, which also refuse
 * unknown ones, and then read or post. Sending to a resident ends with a prompt, so that the
 * resident can react to what was just stored.
 */
#include <fmt/format.h>

#include "sandbox/server/core/Router.h"
#include "sandbox/server/messages/Messages.h"
#include "sandbox/server/world/Accounts.h"
#include "sandbox/server/world/Matches.h"
#include "sandbox/server/world/Residents.h"
#include "sandbox/server/world/Social.h"

namespace wb::sandbox {
namespace {

using json::Value;

// The limit is in bytes and not in letters: a Devanagari letter takes three in UTF-8, so about 666
// of them fit.
constexpr std::size_t kLongestMessageBytes = 2000;

/// The global room or a tournament's.
std::string GroupRoom(Call& call) {
    const std::string room = call.Text("rid");
    Require(room == call.world.settings["gbl_chat_room"].AsString() ||
                call.db.Exists("SELECT 1 FROM tournaments WHERE id = ?", {room}),
            Status::NotFound);
    return room;
}

/// The other player of the requested personal room; refuses a room that is not the caller's.
std::string Partner(Call& call) {
    // The room id joins the smaller and the larger account id with an underscore, so both players
    // arrive at the same one. The query searches for the account that gives the requested id
    // together with the caller's.
    const std::string partner =
        call.db.Text("SELECT id FROM accounts WHERE id <> ?1 AND ?2 = MIN(id, ?1) || '_' || MAX(id, ?1)",
                     {call.me, call.Text("rid")});
    Require(!partner.empty(), Status::NotFound);
    return partner;
}

std::string MessageText(const Call& call) {
    const std::string text = call.Text("text");
    Require(!text.empty() && text.size() <= kLongestMessageBytes, Status::Refused);
    return text;
}

/// Newest first: those after the request's "id", or else its "msg_ids", or else its page.
Value Messages(Call& call, const std::string& room) {
    // An empty array is still a wish and yields no messages; only a request without an array
    // leaves this filter off.
    const Value wanted = call.body["msg_ids"].IsArray() ? call.body["msg_ids"] : Value();
    // A limit of -1 means no limit to SQLite.
    Page page(call.body);
    // The client counts on getting all of these.
    if (!call.Text("id").empty() || !wanted.IsNull()) page.limit = -1;
    // Both filters apply together. An empty "id" casts to 0 and so lets all messages pass. The
    // left join keeps messages that have no match, with null in the match's columns.
    const json::Array chats = call.db.Rows(R"(
        SELECT CAST(id AS TEXT) AS id, sender AS user, name, pic_url, pic_hash, pro, official, type, text, date,
               challenge_id, challenge_rid, state AS g_state, winner, IIF(rid IS NULL, NULL, ?1) AS game
        FROM chat JOIN cards ON account_id = sender LEFT JOIN matches ON rid = challenge_rid
        WHERE room = ?2 AND id > CAST(?3 AS INT)
              AND (?4 IS NULL OR id IN (SELECT CAST(value AS INT) FROM json_each(?4)))
        ORDER BY chat.id DESC LIMIT ?5 OFFSET ?6)",
                                           {call.world.gameId, room, call.Text("id"), wanted, page.limit, page.offset});
    // The count covers the whole room, not just the messages returned.
    return Value::Object(
        {{"chats", chats}, {"count", call.db.Int("SELECT COUNT(*) FROM chat WHERE room = ?", {room})}});
}

Value GroupMessages(Call& call) {
    return Messages(call, GroupRoom(call));
}

Value CountNewMessages(Call& call) {
    return call.db.Row("SELECT COUNT(*) AS count FROM chat WHERE room = ? AND id > CAST(? AS INT)",
                       {GroupRoom(call), call.Text("id")});
}

/// The sender's name and picture are the account's, whatever the request says.
Value SendToGroup(Call& call) {
    const accounts::Ban ban = accounts::BanOf(call.world, call.me);
    // Only the two chat bans stop a message here; another kind of ban does not.
    Require(ban != accounts::Ban::TemporaryChat && ban != accounts::Ban::PermanentChat, Status::ChatBlocked);
    const bool asTeam = call.body["admin"].AsBool();
    // Posting in the team's name is for admins. Others are refused rather than posted under their
    // own name.
    Require(!asTeam || accounts::IsAdmin(call.world, call.me), Status::Refused);
    social::Post(
        call.world,
        {.room = GroupRoom(call), .sender = asTeam ? accounts::Team(call.world) : call.me, .text = MessageText(call)});
    return {};
}

Value ReportOrDelete(Call& call) {
    const Value message = Found(
        call.db.Row("SELECT id, sender FROM chat WHERE room = ? AND id = ?", {call.Text("rid"), call.Text("id")}));
    if (call.body["delete"].AsBool()) {
        // Authors may delete their own messages and admins those of others; a report needs
        // neither.
        Require(message["sender"].AsString() == call.me || accounts::IsAdmin(call.world, call.me), Status::Refused);
        call.db.Run("DELETE FROM chat WHERE id = ?", {message["id"]});
    } else {
        call.db.Run("INSERT INTO reports VALUES (?, ?, 'message', ?)", {call.me, message["sender"], call.world.now});
    }
    return {};
}

Value Announcements(Call& call) {
    json::Array announcements = call.world.content["announcements"].Items();
    // The first announcement gets the date of the room's oldest message and each further one lies
    // a day earlier, so none is dated later than the chat itself.
    std::int64_t time =
        call.db.Int("SELECT MIN(date) FROM chat WHERE room = ?", {call.world.settings["gbl_chat_room"]});
    for (Value& announcement : announcements) {
        announcement.Set("timestamp", fmt::to_string(time));
        time -= kDay;
    }
    return Value::Object({{"announcements", announcements}});
}

/// "bot" asks for the conversations with strangers in place of those with friends.
Value Conversations(Call& call) {
    // With MAX(id) SQLite takes the other bare columns from that same row, so each room shows its
    // newest message. The unread sum counts only messages to the caller. When both players block
    // each other, block_by names the caller, whose own row sorts first. The last condition
    // compares two truth values: "bot" as 1 keeps partners who are not friends, 0 keeps those who
    // are.
    const json::Array all =
        call.db.Rows(R"(
        WITH latest AS (
            SELECT MAX(id) AS id, room, sender, text, type, date, IIF(sender = ?1, recipient, sender) AS partner,
                   SUM(unread AND recipient = ?1) AS unread
            FROM chat WHERE recipient = ?1 OR sender = ?1 AND recipient IS NOT NULL GROUP BY room)
        SELECT cards.*, room AS rid, sender, text, type, date, unread, ?2 AS game,
               (SELECT COUNT(*) FROM matches WHERE host = partner AND invitee = ?1 AND state = ?3) AS c_pending,
               (SELECT account FROM relations WHERE kind = 'block' AND (account, other) IN (
                    VALUES (?1, partner), (partner, ?1)) ORDER BY account <> ?1) AS block_by
        FROM latest JOIN cards ON account_id = partner
        WHERE ?4 <> (partner IN (SELECT other FROM relations WHERE account = ?1 AND kind = 'friend'))
        ORDER BY date DESC, id DESC)",
                     {call.me, call.world.gameId, matches::State::Waiting, call.body["bot"].AsBool()});
    const Page page(call.body);
    // Pages are cut from the full list because its size is needed for the count. Positions stop at
    // the end: of 45 conversations, offset 40 with limit 20 gives the last five.
    const auto at = [&](std::int64_t index) { return all.begin() + std::min(index, std::ssize(all)); };
    return Value::Object(
        {{"chats", json::Array(at(page.offset), at(page.offset + page.limit))}, {"count", all.size()}});
}

Value PersonalMessages(Call& call) {
    // Partner must run first, as it refuses a room that is not the caller's before anything is
    // marked as read. The block asked about is the partner's against the caller.
    const bool isBlocked = social::Has(call.world, Partner(call), social::kBlock, call.me);
    call.db.Run("UPDATE chat SET unread = 0 WHERE room = ? AND recipient = ? AND unread", {call.Text("rid"), call.me});
    social::NoteReading(call.world, call.me, call.Text("rid"));
    // A blocked caller still gets the messages; the status alone tells of the block.
    return WithStatus(isBlocked ? Status::ChatBlocked : Status::Ok, Messages(call, call.Text("rid")));
}

void Invite(Call& call, const std::string& partner) {
    const matches::Match match = matches::Load(call.world, call.Text("challenge_rid"));
    // Only the host can invite, and only to a match that is not public.
    Require(match.host == call.me && !match.isPublic, Status::Refused);
    // This has to precede the next check: inviting the same partner again succeeds without a
    // second card, while a different partner is refused.
    if (match.invitee == partner) return;
    Require(match.invitee.empty(), Status::Refused);
    call.db.Run("UPDATE matches SET invitee = ? WHERE rid = ?", {partner, match.room});
    social::Post(call.world, {.room = call.Text("rid"),
                              .sender = call.me,
                              .recipient = partner,
                              .kind = social::MessageKind::Challenge,
                              .challenge = match.challenge["id"].AsString(),
                              .match = match.room});
    call.world.Push(partner, Notice::BattleZone, "Challenge", accounts::NameOf(call.world, call.me) + " challenges you",
                    Value::Object({{"cid", match.challenge["id"]}, {"rid", match.room}, {"sid", call.me}}));
    // The prompt comes last, when the invitee is stored and the card is in the chat.
    residents::Prompt(call.world, partner, residents::Errand::AcceptChallenge, match.room);
}

Value SendPersonal(Call& call) {
    World& world = call.world;
    // The account the request names as sender must be the caller.
    Require(call.body["from"]["account_id"].ToText() == call.me, Status::InvalidAccount);
    const std::string partner = Partner(call);
    // A block in either direction stops sending, whereas reading reports only the partner's.
    Require(
        !social::Has(world, partner, social::kBlock, call.me) && !social::Has(world, call.me, social::kBlock, partner),
        Status::ChatBlocked);
    // A challenge takes its content from the match, so the request's text is neither needed nor
    // checked.
    if (static_cast<social::MessageKind>(call.body["type"].AsInt()) == social::MessageKind::Challenge) {
        Invite(call, partner);
    } else {
        social::Tell(world, call.me, partner, MessageText(call));
        residents::Prompt(world, partner, residents::Errand::Reply, call.me);
    }
    return {};
}

}  // namespace

void AddChatMessages(Router& router) {
    router.Add(120, GroupMessages);
    router.Add(122, SendToGroup);
    router.Add(126, ReportOrDelete);
    router.Add(183, Announcements);
    router.Add(185, CountNewMessages);
    router.Add(220, Conversations);
    router.Add(221, PersonalMessages);
    router.Add(222, SendPersonal);
    router.Add(228, PersonalMessages);
}

}  // namespace wb::sandbox
