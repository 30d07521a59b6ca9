#pragma once

#include <string>

namespace wb::platform {

struct WalletBalanceInfo;

/// The tokens and the cash, for a rich label with the platform's usual sprites.
std::string BalanceLine(const WalletBalanceInfo& inWallet);

}  // namespace wb::platform
