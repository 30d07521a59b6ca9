#pragma once

#include <string>
#include <string_view>

#include "sandbox/server/core/World.h"

namespace wb::sandbox::accounts {

inline constexpr std::int64_t kSessionSeconds = 12 * kHour;

enum class Identity {
    NotSubmitted = 0,
    InReview = 1,
    Accepted = 2,
    Rejected = 3,
    VideoAccepted = 11,
    VideoRejected = 12
};

enum class Ban {
    None = 0,
    ChatProposed = 1,
    GameProposed = 2,
    TemporaryChat = 3,
    TemporaryGame = 4,
    PermanentChat = 5,
    Withdrawal = 8
};

/// Returns the new account's id. `kind` is "player", "resident", "team" or "bot"; the phone may be empty.
std::string Create(World& world, std::string_view kind, std::string_view phone, std::string_view name);

/// The account of a phone number; empty when there is none.
std::string WithPhone(World& world, std::string_view phone);
/// The account in whose name the platform's team writes.
std::string Team(World& world);

/// Empty for an unknown account.
std::string KindOf(World& world, std::string_view account);
bool IsAdmin(World& world, std::string_view account);
bool IsVerified(World& world, std::string_view account);
Ban BanOf(World& world, std::string_view account);
std::string NameOf(World& world, std::string_view account);
/// "account_id", "name", "pic_url", "pic_hash", "pro" and "official"; null for an unknown account.
json::Value Card(World& world, std::string_view account);
/// What everybody may see of a profile; null for an unknown account.
json::Value PublicProfile(World& world, std::string_view account);

/// The last activity as decimal text. Whoever was active a moment ago is reported as active now.
std::string LastSeen(World& world, std::string_view account);

/// Gives out a token for the account (null: nobody yet) that lasts that long, and forgets those that can no longer be
/// renewed. Only its digest is kept.
std::string OpenSession(World& world, const json::Value& account, std::int64_t seconds);
/// What the world keeps of a token, and looks it up by.
std::string SessionKey(std::string_view token);
/// Whether the token was given to the account and, if it has expired, may still renew it. `token` is a SessionKey.
bool HoldsSession(World& world, std::string_view token, std::string_view account);

/// Ends the identity checks and the temporary bans whose time has come.
void Review(World& world);

}  // namespace wb::sandbox::accounts
