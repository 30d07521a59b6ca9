#pragma once

#include <cstdint>

#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

struct PlayerWithdrawDetailServerResponse;
struct SDKSettings;
struct WalletBalanceInfo;

/// What a tap on Withdraw leads to. The rules are tried in this order.
enum class WithdrawalVerdict {
    eVideoCheckDue,
    eBanned,
    eBelowMinimum,
    eAboveWinnings,
    eAboveDailyAmount,
    eAboveDailyCount,
    eNeedsFullKYC,
    eAskKYCStatus,         ///< The state of the identity check that came with the wallet may be out of date.
    eAskKYCStatusQuietly,  ///< The same for an amount below the verification band: no loading, and no check needed.
    ePay,
};

WithdrawalVerdict JudgeWithdrawal(std::int64_t inAmount, const WalletBalanceInfo& inWallet,
                                  const PlayerWithdrawDetailServerResponse& inFigures, const SDKSettings& inSettings);

}  // namespace wb::platform
