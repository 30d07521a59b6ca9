#include "platform/screens/engagement/BalanceLine.h"

#include <cmath>

#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "platform/client/core/account/WalletBalanceInfo.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {

std::string BalanceLine(const WalletBalanceInfo& inWallet) {
    // Cents first, and a large amount then loses them: 999.996 rounds to 1000 and shows as 1000.
    const auto figure = [&](VirtualCurrency currency) {
        const double rounded = text::Round(inWallet.GetBalance(currency), 2);
        return text::ToString(rounded >= 1000 ? std::floor(rounded) : rounded);
    };
    return "<alpha=#88>" + GetLocalizedString("balance") +
           text::Format(":<alpha=#FF>      <size=50><sprite=2></size>  {0}     <size=50><sprite=1></size>  {1}",
                        figure(VirtualCurrency::eRallToken), figure(VirtualCurrency::eCash));
}

}  // namespace wb::platform
