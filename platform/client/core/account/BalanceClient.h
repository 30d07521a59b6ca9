#pragma once

#include <optional>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/account/WalletBalanceInfo.h"

namespace wb::platform {

/// Holds the player's wallet, which every reply that carries one replaces, and tells the queue of the ban in it.
class BalanceClient : public ClientFamily {
public:
    explicit BalanceClient(VelquinRallSDKManager& inManager);

    /// Does nothing, and never calls back, while nobody is signed in.
    void GetBalanceInfo(Reply<WalletBalanceServerInfo> inCallback);
    void UpdateBalanceInfo() { GetBalanceInfo({}); }

    /// Null until one has arrived.
    const WalletBalanceInfo* HeldWallet() const { return mUserWalletInfo ? &*mUserWalletInfo : nullptr; }
    /// The same, but holds an empty wallet from now on when there is none.
    const WalletBalanceInfo& UserWalletInfo() { return mUserWalletInfo ? *mUserWalletInfo : mUserWalletInfo.emplace(); }
    double GetBalance(VirtualCurrency inCurrency) const {
        return mUserWalletInfo ? mUserWalletInfo->GetBalance(inCurrency) : 0;
    }

    /// Holds this wallet instead and raises `OnBalanceUpdate`.
    void ReplaceWallet(WalletBalanceInfo inWallet);
    Event<const WalletBalanceInfo&> OnBalanceUpdate;

private:
    void UpdateUserBalanceInfo(const IWalletInfo& inReply);

    std::optional<WalletBalanceInfo> mUserWalletInfo;
};

}  // namespace wb::platform
