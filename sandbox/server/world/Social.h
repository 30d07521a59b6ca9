#pragma once

#include <string>
#include <string_view>

#include "sandbox/server/core/World.h"

/// What players are to each other, and what they say.
namespace wb::sandbox::social {

inline constexpr std::string_view kFriend = "friend";
inline constexpr std::string_view kRequest = "request";
inline constexpr std::string_view kLike = "like";
inline constexpr std::string_view kBlock = "block";

bool Has(World& world, std::string_view account, std::string_view relation, std::string_view other);
/// Returns whether anything changed.
bool Set(World& world, std::string_view account, std::string_view relation, std::string_view other, bool holds);
void SetBothWays(World& world, std::string_view account, std::string_view relation, std::string_view other, bool holds);

/// Makes friends of the two when `asker` has asked; returns whether that was so.
bool AcceptRequest(World& world, std::string_view account, std::string_view asker);

enum class MessageKind { Text = 1, Challenge = 4, Like = 7 };

struct Message {
    std::string room;
    std::string sender;
    std::string recipient;  // empty in a group room
    std::string text;
    MessageKind kind = MessageKind::Text;
    std::string challenge;
    std::string match;
    std::int64_t age = 0;  // seconds
};

std::string PersonalRoom(std::string_view one, std::string_view other);
void Post(World& world, const Message& message);
/// Notes that the account has the room open.
void NoteReading(World& world, const std::string& account, const std::string& room);
/// Posts a text in the room of the two, and tells the recipient's phone unless the recipient has that room open.
void Tell(World& world, const std::string& sender, const std::string& recipient, const std::string& text);

}  // namespace wb::sandbox::social
