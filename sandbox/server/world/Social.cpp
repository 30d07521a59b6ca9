/*
 * Keeps relations between accounts and the chat as database rows, and decides when a message also
 * goes to a phone. A relation is a directed row, so a friendship takes two of them, while a
 * request or a like takes one. Messages belong to a room; two people's room is named after both
 * ids. Tell posts first and then consults world.readers, which NoteReading fills, to see whether a
 * push is needed.
 */
#include "sandbox/server/world/Social.h"

#include <utility>

#include <fmt/format.h>

#include "engine/text/Text.h"

#include "sandbox/server/world/Accounts.h"

namespace wb::sandbox::social {
namespace {

/// The client asks for an open conversation's news at this pace; a second missed poll means it was closed.
std::int64_t OpenRoomSeconds(const World& world) {
    constexpr std::int64_t kClientDefaultSeconds = 60;
    const json::Value& pace = world.settings["msg_refresh_dur"];
    // A setting of 30 gives 60 seconds, and without one the window is 120 seconds.
    return 2 * (pace.IsNull() ? kClientDefaultSeconds : pace.AsInt());
}

bool IsReading(const World& world, std::string_view account, std::string_view room) {
    const auto reader = world.readers.find(account);
    return reader != world.readers.end() && reader->second.room == room &&
           world.now - reader->second.since <= OpenRoomSeconds(world);
}

}  // namespace

// Looks in one direction only: that one likes the other says nothing about the reverse.
bool Has(World& world, std::string_view account, std::string_view relation, std::string_view other) {
    return world.db.Exists("SELECT 1 FROM relations WHERE account = ? AND kind = ? AND other = ?",
                           {account, relation, other});
}

bool Set(World& world, std::string_view account, std::string_view relation, std::string_view other, bool holds) {
    if (holds) {
        // Setting a relation that already holds is ignored, which keeps its first date and returns
        // false.
        return world.db.Run("INSERT OR IGNORE INTO relations VALUES (?, ?, ?, ?)",
                            {account, relation, other, world.now}) > 0;
    }
    return world.db.Run("DELETE FROM relations WHERE account = ? AND kind = ? AND other = ?",
                        {account, relation, other}) > 0;
}

void SetBothWays(World& world, std::string_view account, std::string_view relation, std::string_view other,
                 bool holds) {
    Set(world, account, relation, other, holds);
    Set(world, other, relation, account, holds);
}

bool AcceptRequest(World& world, std::string_view account, std::string_view asker) {
    // Deleting the request is also the check that there was one, so accepting twice makes no
    // second friendship and sends no second notice.
    if (!Set(world, asker, kRequest, account, false)) return false;
    SetBothWays(world, account, kFriend, asker, true);
    world.Push(asker, Notice::FriendAccepted, "New friend", accounts::NameOf(world, account) + " accepted your request",
               json::Value::Object({{"fid", account}}));
    return true;
}

// The client names a conversation the same way, so the two ids are ordered as it orders them: by the language's
// case-sensitive comparison, not by byte.
std::string PersonalRoom(std::string_view one, std::string_view other) {
    // Either order of the arguments yields one name: p2 with p1 and p1 with p2 both give p1_p2.
    if (text::CompareCultureAware(one, other) > 0) std::swap(one, other);
    return fmt::format("{}_{}", one, other);
}

// Empty recipient, challenge and match are stored as NULL. The date is the world's clock less the
// age. Nobody is notified here; that is left to Tell.
void Post(World& world, const Message& message) {
    world.db.Run(R"(INSERT INTO chat (room, sender, recipient, type, text, date, challenge_id, challenge_rid)
                    VALUES (?, ?, NULLIF(?, ''), ?, ?, ?, NULLIF(?, ''), NULLIF(?, '')))",
                 {message.room, message.sender, message.recipient, message.kind, message.text, world.now - message.age,
                  message.challenge, message.match});
}

void NoteReading(World& world, const std::string& account, const std::string& room) {
    // An account has one entry, so opening another room replaces the former one. Repeating the
    // call for the same room renews the time that IsReading measures from.
    world.readers[account] = {room, world.now};
}

void Tell(World& world, const std::string& sender, const std::string& recipient, const std::string& text) {
    const std::string room = PersonalRoom(sender, recipient);
    // The message is stored whether or not a push follows; having the room open spares the
    // recipient only the notice.
    Post(world, {.room = room, .sender = sender, .recipient = recipient, .text = text});
    if (IsReading(world, recipient, room)) return;
    world.Push(recipient, Notice::Chat, accounts::NameOf(world, sender), text, json::Value::Object({{"sid", sender}}));
}

}  // namespace wb::sandbox::social
