#include "platform/screens/engagement/BalanceLine.h"

#include "engine/text/Text.h"
#include "platform/client/core/account/WalletBalanceInfo.h"
#include "platform/ui/host/Texts.h"

namespace wb::platform {

std::string BalanceLine(const WalletBalanceInfo& inWallet) {
    const auto figure = [&](VirtualCurrency currency) {
        return text::Replace(FormatBalance(inWallet.GetBalance(currency)), ",", "");
    };
    return "<alpha=#88>" + GetLocalizedString("balance") +
           text::Format(":<alpha=#FF>      <size=50><sprite=2></size>  {0}     <size=50><sprite=1></size>  {1}",
                        figure(VirtualCurrency::eRallToken), figure(VirtualCurrency::eCash));
}

}  // namespace wb::platform
