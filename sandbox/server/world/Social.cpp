#include "sandbox/server/world/Social.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/server/world/Accounts.h"

namespace wb::sandbox::social {

bool Has(World& world, std::string_view account, std::string_view relation, std::string_view other) {
    return world.db.Exists("SELECT 1 FROM relations WHERE account = ? AND kind = ? AND other = ?",
                           {account, relation, other});
}

bool Set(World& world, std::string_view account, std::string_view relation, std::string_view other, bool holds) {
    if (holds) {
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
    if (!Set(world, asker, kRequest, account, false)) return false;
    SetBothWays(world, account, kFriend, asker, true);
    world.Push(asker, Notice::FriendAccepted, "New friend", accounts::NameOf(world, account) + " accepted your request",
               json::Value::Object({{"fid", account}}));
    return true;
}

std::string PersonalRoom(std::string_view one, std::string_view other) {
    return fmt::format("{}_{}", std::min(one, other), std::max(one, other));
}

void Post(World& world, const Message& message) {
    world.db.Run(R"(INSERT INTO chat (room, sender, recipient, type, text, date, challenge_id, challenge_rid)
                    VALUES (?, ?, NULLIF(?, ''), ?, ?, ?, NULLIF(?, ''), NULLIF(?, '')))",
                 {message.room, message.sender, message.recipient, message.kind, message.text, world.now - message.age,
                  message.challenge, message.match});
}

void Tell(World& world, const std::string& sender, const std::string& recipient, const std::string& text) {
    Post(world, {.room = PersonalRoom(sender, recipient), .sender = sender, .recipient = recipient, .text = text});
    world.Push(recipient, Notice::Chat, accounts::NameOf(world, sender), text, json::Value::Object({{"sid", sender}}));
}

}  // namespace wb::sandbox::social
