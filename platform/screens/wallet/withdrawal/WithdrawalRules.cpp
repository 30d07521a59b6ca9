/*
 * Decides what a withdrawal request leads to, without side effects: it compares the amount, the
 * wallet, the player's earlier payouts and the configured limits, and returns the first rule that
 * applies. Callers get one verdict even where several rules would refuse.
 */
#include "platform/screens/wallet/withdrawal/WithdrawalRules.h"

#include "platform/client/core/account/WalletBalanceInfo.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/wallet/WithdrawalRecords.h"
#include "platform/screens/wallet/identity/KYCStates.h"

namespace wb::platform {

WithdrawalVerdict JudgeWithdrawal(std::int64_t inAmount, const WalletBalanceInfo& inWallet,
                                  const PlayerWithdrawDetailServerResponse& inFigures, const SDKSettings& inSettings) {
    using enum WithdrawalVerdict;
    const KYCStatus identity = inWallet.KYCStatus();
    if (IsVideoKYCDue(identity)) return eVideoCheckDue;
    if (inWallet.BanType() == BanType::eWithdrawBan) return eBanned;
    // The minimum is looked up by what was withdrawn so far, without this amount.
    if (inAmount < inSettings.CurrentMinimumWithdrawalLimit(inFigures.TotalWithdrawals())) return eBelowMinimum;
    // An amount equal to the winnings passes: 100 is refused at 99.5 but not at 100.
    if (inWallet.CashWinning() < static_cast<double>(inAmount)) return eAboveWinnings;

    const std::int64_t total = inFigures.TotalWithdrawals() + inAmount;
    // The daily limits apply only once the total, this request included, has passed this
    // threshold.
    if (total > inSettings.ChallengeWithdrawAmount()) {
        if (inFigures.TodaysWithdrawals() + inAmount > inSettings.DailyWithdrawLimit()) return eAboveDailyAmount;
        // Uses >= because this payout is not in the count yet: with a limit of 3, the third passes
        // and the fourth is refused. The sum above already includes the request, hence its >.
        if (inFigures.TodaysWithdrawalCount() >= inSettings.DailyNoOfWithdrawalCount()) return eAboveDailyCount;
    }
    if (total > inSettings.MaximumWithdrawalLimitBeforeKYC()) return eNeedsFullKYC;
    // With limits of 100 and 500, a total of 501 has already been sent to full KYC, 101 to 500
    // needs an accepted identity, and 100 or less falls through to the last line.
    if (total > inSettings.MinimumWithdrawalLimitBeforeKYC()) return IsKYCAccepted(identity) ? ePay : eAskKYCStatus;
    return IsKYCInReview(identity) ? eAskKYCStatusQuietly : ePay;
}

}  // namespace wb::platform
