#pragma once

#include <cstdint>

#include "engine/codec/Json.h"

namespace wb::sandbox {

/// What a rank wins in a tournament with that many entrants, as "won_rewards". `stageSets` is the settings' "p_stages".
json::Array PrizesOf(const json::Value& tournament, const json::Value& stageSets, std::int64_t entrants,
                     std::int64_t rank);

}  // namespace wb::sandbox
