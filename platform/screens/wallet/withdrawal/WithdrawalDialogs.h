#pragma once

#include <cstdint>

namespace wb::platform {

/// The values are the ids with which the shared dialog answers.
enum class WithdrawalDialog {
    eKYCNeeded = 1,
    eInsufficientWinnings = 2,
    eDailyAmount = 3,
    eCashOutDisabled = 4,
    eDailyCount = 5,
    eFullKYCNeeded = 6,
    eBanned = 7,
    eMinimum = 8,
};

/// `inLimit` is for the descriptions that name one.
void ShowWithdrawalDialog(WithdrawalDialog inDialog, std::int64_t inLimit = 0);

}  // namespace wb::platform
