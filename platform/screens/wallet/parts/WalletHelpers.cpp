/*
 * Small helpers for wallet screens: reading and showing amounts, opening account links, showing
 * toasts and copying the profile, none of them keeping state.
 */
#include "platform/screens/wallet/parts/WalletHelpers.h"

#include <cmath>

#include "engine/native/Device.h"
#include "engine/text/Text.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

// Cents are dropped from 1000 up: 1234.56 shows as 1234. The floor takes the unrounded balance, so
// 999.996, which rounds to 1000, shows as 999.
double ShownBalance(double inBalance) {
    const double rounded = text::Round(inBalance, 2);
    return rounded >= 1000 ? std::floor(inBalance) : rounded;
}

}  // namespace

void OpenAccountLink(std::string_view inKey) {
    native::OpenUrl(FormatLocalized(inKey, SDK().AccountId()));
}

void ShowToast(const std::string& inMessage, ToastType inType) {
    SDK().PlatformUtilities().ShowToastMessage(inMessage, inType);
}

PlayerProfileInfo ProfileOrEmpty() {
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    return profile ? *profile : PlayerProfileInfo{};
}

std::string WalletBalanceLine(const WalletBalanceInfo& inWallet) {
    return "<alpha=#88>" + GetLocalizedString("balance") +
           text::Format(":<alpha=#FF>      <size=50><sprite=2></size>  {0}     <size=50><sprite=1></size>  {1}",
                        ShownBalance(inWallet.GetBalance(VirtualCurrency::eRallToken)),
                        ShownBalance(inWallet.GetBalance(VirtualCurrency::eCash)));
}

// Minus signs go as well as zeros: "-050" becomes "50", and "0" becomes empty.
std::string WithoutLeadingZeros(std::string_view inText) {
    return text::TrimStart(inText, "-0");
}

// Invisible zero-width characters are trimmed first, as they would spoil the parse.
int ReadAmount(std::string_view inText) {
    return text::ParseInt(TrimZeroWidth(inText)).value_or(0);
}

}  // namespace wb::platform
