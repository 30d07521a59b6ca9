#include "platform/client/features/wallet/WalletClient.h"

#include <algorithm>

#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/wallet/UniqueOrderIdGenerator.h"

namespace wb::platform {

using enum ServerMessageType;

namespace {

/// Accepted, or refused for a reason that rules a payment out.
/// The server refused the order, so it took nothing.
bool RefusesPayout(const PaytmCheckOutServerResponse& inReply) {
    using enum ServerStatusCode;
    return inReply.Status() == eInsufficientAmount || inReply.Status() == ePending;
}

/// Booked with a known outcome, or never booked. An order that the server has accepted and its check does not know
/// yet is only late: it stays, and is asked about again.
bool SettlesCheck(const CheckOrderStatusServerResponse& inReply, const UnsettledPayout* inPayout) {
    using enum ServerStatusCode;
    if (inReply.Status() == eNotFound) return !inPayout || !inPayout->mIsAccepted;
    return inReply.Result() && (inReply.Status() == eOk || inReply.Result()->Status() == "FAILURE");
}

}  // namespace

void WalletClient::SendTransactionEvent(TransactionEvent inEvent, QuestsType inQuest,
                                        Reply<AdditiveWalletBalanceServerInfo> inCallback) {
    const TransactionEventRequest body{.mAccountId = AccountId(),
                                       .mEvent = inEvent,
                                       .mQuestId = inQuest,
                                       .mTokenCollectionDuration = Settings().TokenCollectionDuration()};
    const auto credit = [this, inCallback](RequestStatus status, const AdditiveWalletBalanceServerInfo* reply) {
        inCallback(status, reply);
        if (IsOk(status, reply)) AddToPlayerWallet(*reply);
    };
    mQueue.Send<AdditiveWalletBalanceServerInfo>(eSendTransactionEvent, body, credit);
}

void WalletClient::AddToPlayerWallet(const AdditiveWalletBalanceServerInfo& inCredit) {
    BalanceClient& balance = mManager.Balance();
    // Adding to nothing would show the reward as all that the player owns.
    if (!balance.HeldWallet()) return balance.UpdateBalanceInfo();

    WalletBalanceInfo wallet = *balance.HeldWallet();
    const auto amount = static_cast<double>(inCredit.Amount());
    if (inCredit.Currency() == VirtualCurrency::eRallToken) wallet.mToken += amount;
    if (inCredit.Currency() == VirtualCurrency::eCash) wallet.mCashBonus += amount;
    wallet.mLastClaimTime = std::max(wallet.mLastClaimTime, inCredit.TokenRefillTime());
    balance.ReplaceWallet(std::move(wallet));
}

void WalletClient::ConvertTokenToTicket(float inTokenCount, VirtualCurrency inTicketType,
                                        Reply<ServerBasicData> inCallback) {
    const TokenToTicketConversionData body{
        .mAccountId = AccountId(), .mGameId = GameId(), .mTicketType = inTicketType, .mTokenCount = inTokenCount};
    const auto refresh = [this, inCallback](RequestStatus status, const ServerBasicData* reply) {
        mManager.Balance().UpdateBalanceInfo();
        inCallback(status, reply);
    };
    mQueue.Send<ServerBasicData>(eConvertTokenToTickets, body, refresh);
}

void WalletClient::GetTransactionHistroy(VirtualCurrency inCurrency, std::int64_t inPage, std::int64_t inCount,
                                         Reply<TransactionHistroyServerInfo> inCallback) {
    const TransactionRequest body{
        .mAccountId = AccountId(), .mCurrency = inCurrency, .mPage = inPage, .mCount = inCount};
    mQueue.Send(eTransactionHistroy, body, std::move(inCallback));
}

void WalletClient::GetWithdrawlHistory(std::int64_t inPage, std::int64_t inCount,
                                       Reply<TransactionHistroyServerInfo> inCallback) {
    const TransactionRequest body{
        .mAccountId = AccountId(), .mCurrency = VirtualCurrency::eCash, .mPage = inPage, .mCount = inCount};
    mQueue.Send(eWithdrawalHistory, body, std::move(inCallback));
}

void WalletClient::GetTransactionDetail(const std::string& inTransactionId,
                                        Reply<TransactionDetailsServerInfo> inCallback) {
    const TransactionRequest body{.mAccountId = AccountId(), .mTransactionId = inTransactionId};
    mQueue.Send(eTransactionDetails, body, std::move(inCallback));
}

void WalletClient::GetPlayerWithdrawDetails(Reply<PlayerWithdrawDetailServerResponse> inCallback) {
    mQueue.Send(ePlayerWithdrawDetails, TransactionRequest{.mAccountId = AccountId()}, std::move(inCallback));
}

std::string WalletClient::CashWithdrawViaPaytm(int inAmount, Reply<PaytmCheckOutServerResponse> inCallback) {
    const PaytmCashoutRequest body{
        .mAccountId = AccountId(),
        .mOrderId = UniqueOrderIdGenerator().GetUniqueOrderId(AccountId(), mManager.CurrentTime(), kPaytmOrderIdLength),
        .mAmount = inAmount};
    mManager.CurrentUserPreference().AddUnsettledPayout({body.mAccountId, body.mOrderId, inAmount});
    const auto refresh = [this, body, inCallback](RequestStatus status, const PaytmCheckOutServerResponse* reply) {
        UserPreference& preference = mManager.CurrentUserPreference();
        if (status == RequestStatus::eSuccess && reply && reply->Status() == ServerStatusCode::eOk)
            preference.AcceptUnsettledPayout(body.mOrderId);
        if (status == RequestStatus::eSuccess && reply && RefusesPayout(*reply))
            preference.RemoveUnsettledPayout(body.mOrderId);
        inCallback(status, reply);
        mManager.Balance().UpdateBalanceInfo();
    };
    mQueue.Send<PaytmCheckOutServerResponse>(eCashOutViaPaytm, body, refresh);
    return body.mOrderId;
}

const UnsettledPayout* WalletClient::FindPayout(const std::string& inOrderId) const {
    const auto& payouts = mManager.CurrentUserPreference().UnsettledPayouts();
    const auto found = std::ranges::find(payouts, inOrderId, &UnsettledPayout::mOrderId);
    return found == payouts.end() ? nullptr : &*found;
}

std::optional<UnsettledPayout> WalletClient::FindUnsettledPayout() const {
    const auto& payouts = mManager.CurrentUserPreference().UnsettledPayouts();
    const auto found = std::ranges::find(payouts, AccountId(), &UnsettledPayout::mAccountId);
    return found == payouts.end() ? std::nullopt : std::optional(*found);
}

bool WalletClient::IsPayoutQueued() const {
    return !mQueue.QueuedBodies<PaytmCashoutRequest>(eCashOutViaPaytm).empty();
}

void WalletClient::CheckOrderIdStatus(const std::string& inOrderId, Reply<CheckOrderStatusServerResponse> inCallback) {
    const OrderIdStatusRequest body{.mAccountId = AccountId(), .mOrderId = inOrderId};
    const auto refresh = [this, inOrderId, inCallback](RequestStatus status,
                                                       const CheckOrderStatusServerResponse* reply) {
        if (status == RequestStatus::eSuccess && reply && SettlesCheck(*reply, FindPayout(inOrderId)))
            mManager.CurrentUserPreference().RemoveUnsettledPayout(inOrderId);
        inCallback(status, reply);
        if (status == RequestStatus::eSuccess) mManager.Balance().UpdateBalanceInfo();
    };
    mQueue.Send<CheckOrderStatusServerResponse>(eCheckOrderIdStatus, body, refresh);
}

std::string WalletClient::GetNameFromVirtualCurrency(VirtualCurrency inCurrency) const {
    switch (inCurrency) {
        case VirtualCurrency::eGoldTicket: return Localized("ticket");
        case VirtualCurrency::eRallToken: return Localized("token");
        case VirtualCurrency::eCash: return Localized("cash");
        case VirtualCurrency::eCoupons: return Localized("coupon");
        default: return GetRewardNameFromVirtualCurrency(inCurrency);
    }
}

std::string WalletClient::GetRewardNameFromVirtualCurrency(VirtualCurrency inCurrency) const {
    switch (inCurrency) {
        case VirtualCurrency::eAmazonVoucher: return Localized("amazon_voucher");
        case VirtualCurrency::ePaytmVoucher: return Localized("paytm_voucher");
        default: return {};
    }
}

}  // namespace wb::platform
