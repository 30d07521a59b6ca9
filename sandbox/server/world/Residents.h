#pragma once

#include <cstdint>
#include <string_view>

#include "sandbox/server/core/World.h"

/// The seeded players, who keep a lone player company.
namespace wb::sandbox::residents {

enum class Errand {
    AcceptFriend,     // of the account that asked
    Reply,            // to an account
    AcceptChallenge,  // in a match's room
};

/// The ids of that many different residents, or of all when there are fewer.
json::Array Draw(World& world, std::int64_t count);
int DrawScore(World& world);

/// Has the account do this in a few seconds, if it is a resident.
void Prompt(World& world, std::string_view account, Errand errand, std::string_view subject);

/// Runs the errands that are due.
void Update(World& world);

}  // namespace wb::sandbox::residents
