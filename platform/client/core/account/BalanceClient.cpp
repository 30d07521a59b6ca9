/*
 * Fetches the wallet when the balance step runs, and takes in the wallet from replies that carry
 * one, whichever request they answer.
 */
#include "platform/client/core/account/BalanceClient.h"

namespace wb::platform {

BalanceClient::BalanceClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eGetBalance).Add(this, &BalanceClient::UpdateBalanceInfo);
    mQueue.OnReply(ReplyStage::eBalance, this, &BalanceClient::UpdateUserBalanceInfo);
}

void BalanceClient::GetBalanceInfo(Reply<WalletBalanceServerInfo> inCallback) {
    if (IsLoggedIn()) mQueue.Send(ServerMessageType::eGetPlayerBalanceData, PlayerAndGame(), std::move(inCallback));
}

void BalanceClient::UpdateUserBalanceInfo(const IWalletInfo& inReply) {
    if (!inReply.WalletInfo()) return;
    // `ReplaceWallet` hands the ban to the queue, so it has to come before `RaiseBan`.
    ReplaceWallet(*inReply.WalletInfo());
    mQueue.RaiseBan();
}

void BalanceClient::ReplaceWallet(WalletBalanceInfo inWallet) {
    mUserWalletInfo = std::move(inWallet);
    // Wallet and ban are both in place before the event, so its listeners see the new state.
    mQueue.SetBan(mUserWalletInfo->BanType(), mUserWalletInfo->BanTimeStamp());
    OnBalanceUpdate.Raise(*mUserWalletInfo);
}

}  // namespace wb::platform
