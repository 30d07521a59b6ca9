/*
 * Builds the text lines for a challenge's tickets, prize pool and wallet balance, joining
 * localized words with sprite tags and formatted amounts.
 */
#include "platform/screens/challenges/rows/ChallengeTexts.h"

#include <cmath>

#include "engine/text/Text.h"
#include "platform/client/core/account/WalletBalanceInfo.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

std::string TicketsLine(std::string_view inKey, const ChallengeDetails& inChallenge) {
    const float tickets = SDK().MirvoSDKSettings().GetTicketCount(inChallenge.EntryCount(), inChallenge.TicketCredit());
    // Fewer than one ticket, say 0.9, gives an empty line, which a caller can take as the sign to
    // hide its label.
    if (tickets < 1 || inChallenge.TicketCredit() == VirtualCurrency::eNone) return {};
    return GetLocalizedString(inKey) + " <sprite=2> " + PlainAmount(tickets);
}

std::string PrizePoolLine(const ChallengeDetails& inChallenge) {
    using enum VirtualCurrency;
    const VirtualCurrency prize = inChallenge.RewardType();
    const int sprite = prize == eCoupons ? 1 : prize == eGoldTicket ? 2 : prize == eRallToken ? 3 : 0;
    return text::Format("{0} : <sprite={1}> {2}", GetLocalizedString("prize_pool"), sprite,
                        PlainAmount(inChallenge.RewardCount()));
}

// From 1000 upwards, after rounding to cents, the fraction is dropped: 1234.56 becomes 1234, while
// 999.25 goes to PlainAmount as it is. The flag floors a float instead of a double, which can
// differ for large sums: 999999.99 becomes 1000000 as a float but 999999 as a double.
std::string ChallengeBalanceLine(const WalletBalanceInfo& inWallet, bool inWholePartOfFloat) {
    constexpr double kLeastWholeBalance = 1000;
    const auto figure = [&inWallet, inWholePartOfFloat](VirtualCurrency inCurrency) {
        const double balance = inWallet.GetBalance(inCurrency);
        if (text::Round(balance, 2) < kLeastWholeBalance) return PlainAmount(balance);
        return PlainAmount(inWholePartOfFloat ? std::floor(static_cast<float>(balance)) : std::floor(balance));
    };
    return "<alpha=#88>" + GetLocalizedString("balance") +
           text::Format(":<alpha=#FF>      <size=50><sprite=2></size>  {0}     <size=50><sprite=1></size>  {1}",
                        figure(VirtualCurrency::eRallToken), figure(VirtualCurrency::eCash));
}

}  // namespace wb::platform
