#pragma once

#include <string>

namespace wb::platform {

struct ChallengeDetails;
struct WalletBalanceInfo;

/// That key's text followed by the tickets that playing the challenge earns; empty when it earns no whole one.
/// It is rich text, with the ticket as sprite 2.
std::string TicketsLine(std::string_view inKey, const ChallengeDetails& inChallenge);

/// "Prize pool : 9" as rich text, with the sprites cash, coupon, ticket and token.
std::string PrizePoolLine(const ChallengeDetails& inChallenge);

/// The player's tokens and cash, as rich text with cash as sprite 1 and tokens as sprite 2; from 1000 on only the
/// whole part of a balance, taken from its single-precision value when asked.
std::string ChallengeBalanceLine(const WalletBalanceInfo& inWallet, bool inWholePartOfFloat = false);

}  // namespace wb::platform
