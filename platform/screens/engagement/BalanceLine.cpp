/*
 * Builds one rich text line from a wallet: a localized caption, then tokens and cash, each beside
 * its sprite.
 */
#include "platform/screens/engagement/BalanceLine.h"

#include <cmath>

#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "platform/client/core/account/WalletBalanceInfo.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {

std::string BalanceLine(const WalletBalanceInfo& inWallet) {
    // Cents first; an amount whose cents reach 1000 shows its own whole part: 999.996 shows as 999.
    const auto figure = [&](VirtualCurrency currency) {
        const double balance = inWallet.GetBalance(currency);
        const double rounded = text::Round(balance, 2);
        // From 1000 on the cents are dropped, so 1500.75 shows as 1500 while 999.99 keeps them.
        return text::ToString(rounded >= 1000 ? std::floor(balance) : rounded);
    };
    // The alpha goes back to FF before the figures, else they would be as faint as the caption.
    return "<alpha=#88>" + GetLocalizedString("balance") +
           text::Format(":<alpha=#FF>      <size=50><sprite=2></size>  {0}     <size=50><sprite=1></size>  {1}",
                        figure(VirtualCurrency::eRallToken), figure(VirtualCurrency::eCash));
}

}  // namespace wb::platform
