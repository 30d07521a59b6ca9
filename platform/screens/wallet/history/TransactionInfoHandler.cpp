#include "platform/screens/wallet/history/TransactionInfoHandler.h"

#include <algorithm>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/wallet/WalletClient.h"
#include "platform/screens/wallet/history/TransactionScrollItem.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void TransactionInfoHandler::APICall() {
    if (std::exchange(mIsProcessing, true)) return;
    const int page = mCurrentPageIndex + 1;
    const int count = SDK().MirvoSDKSettings().MessagesPerPage();
    const Reply<TransactionHistroyServerInfo> onPage{this, &TransactionInfoHandler::OnPage};
    if (mCurrencyType == VirtualCurrency::eNone) return SDK().Wallet().GetWithdrawlHistory(page, count, onPage);
    SDK().Wallet().GetTransactionHistroy(mCurrencyType, page, count, onPage);
}

void TransactionInfoHandler::OnPage(RequestStatus inStatus, const TransactionHistroyServerInfo* inReply) {
    // An expired login is answered again after the refresh, so no other request for the page goes meanwhile.
    if (inStatus == RequestStatus::eExpired) return OnPageFailed.Raise();
    mIsProcessing = false;
    if (!IsOk(inStatus, inReply)) return OnPageFailed.Raise();

    ++mCurrentPageIndex;
    mEntries.insert(mEntries.end(), inReply->History().begin(), inReply->History().end());
    // An empty page is the end whatever the count says, or the list would ask for ever.
    const int held = static_cast<int>(mEntries.size());
    mTotalTransactionsCount = inReply->History().empty() ? held : std::max(0, inReply->Count());
    OnTotalMessageCountChange.Raise();
}

void TransactionInfoHandler::ProvideData(Object& inCell, int inIndex) {
    const bool isHeld = inIndex < std::ssize(mEntries);
    inCell.Get<TransactionScrollItem>()->Initialize(isHeld ? &mEntries[inIndex] : nullptr, mCurrencyType);
    if (!isHeld) APICall();
}

}  // namespace wb::platform
