#pragma once

#include <string>

namespace wb::platform {

struct ChallengeDetails;

/// That key's text followed by the tickets that playing the challenge earns; empty when it earns no whole one.
/// It is rich text, with the ticket as sprite 2.
std::string TicketsLine(std::string_view inKey, const ChallengeDetails& inChallenge);

/// "Prize pool : 9" as rich text, with the sprites cash, coupon, ticket and token.
std::string PrizePoolLine(const ChallengeDetails& inChallenge);

}  // namespace wb::platform
