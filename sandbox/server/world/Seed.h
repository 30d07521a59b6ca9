#pragma once

#include <string>

#include "sandbox/server/core/World.h"

namespace wb::sandbox {

/// Fills an empty world with residents, their friendships and chat, and a round of past tournaments.
void SeedIfEmpty(World& world);

/// Gives a new account its bonus, and enough of a past that none of its screens is bare.
void Welcome(World& world, const std::string& account);

}  // namespace wb::sandbox
