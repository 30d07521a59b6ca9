#include "platform/ui/widgets/WalletStrip.h"

#include "platform/ui/host/VelquinMirvoSDK.h"

namespace wb::platform {

void WalletStrip::Bind(ui::View& view) {
    mCashCount = view.Label("cash");
    mTokenCount = view.Label("tokens");
}

void WalletStrip::OnEnabled() {
    Host().OnBalanceUpdate.Add(this, &WalletStrip::BalanceUpdate);
    BalanceUpdate(Host().UserWalletInfo());
}

void WalletStrip::OnDisabled() {
    Host().OnBalanceUpdate.Remove(this, &WalletStrip::BalanceUpdate);
}

void WalletStrip::BalanceUpdate(const WalletBalanceInfo& inWallet) {
    mCashCount->SetText(mFormat(inWallet.GetBalance(VirtualCurrency::eCash)));
    mTokenCount->SetText(mFormat(inWallet.GetBalance(VirtualCurrency::eRallToken)));
}

}  // namespace wb::platform
