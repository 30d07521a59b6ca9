#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/config/PendingPayment.h"
#include "platform/client/features/wallet/TransactionRecords.h"
#include "platform/client/features/wallet/WithdrawalRecords.h"

namespace wb::platform {

/// Claims, the history of the wallet, withdrawals and the token exchange. The wallet itself is BalanceClient's.
class WalletClient : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

    /// Claims a reward. The callback still sees the old wallet; the reward is credited right after it.
    void SendTransactionEvent(TransactionEvent inEvent, QuestsType inQuest,
                              Reply<AdditiveWalletBalanceServerInfo> inCallback);
    void ConvertTokenToTicket(float inTokenCount, VirtualCurrency inTicketType, Reply<ServerBasicData> inCallback);

    void GetTransactionHistroy(VirtualCurrency inCurrency, std::int64_t inPage, std::int64_t inCount,
                               Reply<TransactionHistroyServerInfo> inCallback);
    void GetWithdrawlHistory(std::int64_t inPage, std::int64_t inCount, Reply<TransactionHistroyServerInfo> inCallback);
    void GetTransactionDetail(const std::string& inTransactionId, Reply<TransactionDetailsServerInfo> inCallback);

    void GetPlayerWithdrawDetails(Reply<PlayerWithdrawDetailServerResponse> inCallback);
    /// Every call is a new order. A retry by the queue repeats the same one, which the server pays once.
    /// Returns the order's id. The order is kept on the disk until the server has said what became of it.
    std::string CashWithdrawViaPaytm(int inAmount, Reply<PaytmCheckOutServerResponse> inCallback);
    /// The signed-in player's oldest such order. Ask about it before making another.
    std::optional<UnsettledPayout> FindUnsettledPayout() const;
    /// Whether an order is still to be sent or answered, if only after a retry.
    bool IsPayoutQueued() const;
    void CheckOrderIdStatus(const std::string& inOrderId, Reply<CheckOrderStatusServerResponse> inCallback);

    /// In the player's language; empty for a kind that has no name.
    std::string GetNameFromVirtualCurrency(VirtualCurrency inCurrency) const;
    /// The same for vouchers only.
    std::string GetRewardNameFromVirtualCurrency(VirtualCurrency inCurrency) const;

private:
    void AddToPlayerWallet(const AdditiveWalletBalanceServerInfo& inCredit);
    const UnsettledPayout* FindPayout(const std::string& inOrderId) const;
};

}  // namespace wb::platform
