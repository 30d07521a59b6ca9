#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sandbox/server/core/World.h"

namespace wb::sandbox::tournaments {

/// Opens a tournament and returns its id. `plan` holds wire keys, and besides them "series" (it is renewed under that
/// name), "starts_in" (seconds) and "residents" (how many have raced in it already).
std::string Open(World& world, const json::Value& plan);

/// The static details with "p_cnt" and the account's "registered"; null for an unknown tournament.
json::Value Describe(World& world, std::string_view tournament, std::string_view account);

/// Takes the fee and enters the account, or refuses. Returns false when it was entered already.
bool Register(World& world, const std::string& tournament, const std::string& account);

/// Keeps the account's best score, or refuses when it is not entered or the tournament is not running.
void SubmitScore(World& world, const std::string& tournament, const std::string& account, std::int64_t score);

/// Pays or refunds the tournaments that have ended, and renews every series that can no longer be entered.
void Update(World& world);

}  // namespace wb::sandbox::tournaments
