#pragma once

#include <vector>

#include "engine/ui/RecyclingList.h"
#include "platform/client/features/wallet/TransactionRecords.h"

namespace wb::platform {

/// The entries of one tab of the history, fetched a page at a time as its list asks for them.
class TransactionInfoHandler : public Tracked, public ui::ListDataSource {
public:
    /// `eNone` stands for the withdrawals.
    explicit TransactionInfoHandler(VirtualCurrency inCurrency) : mCurrencyType(inCurrency) {}

    /// Asks for the next page, unless one is on its way.
    void APICall();
    void Retry() { APICall(); }
    void ProvideData(Object& inCell, int inIndex) override;

    /// Whether the first page has arrived.
    bool Initialized() const { return mCurrentPageIndex > 0; }
    int TotalLeaderboardCount() const { return mTotalTransactionsCount; }

    /// A page has arrived, and with it the total.
    Event<> OnTotalMessageCountChange;
    Event<> OnPageFailed;

private:
    void OnPage(RequestStatus inStatus, const TransactionHistroyServerInfo* inReply);

    VirtualCurrency mCurrencyType;
    std::vector<TransactionBasicInfo> mEntries;
    int mCurrentPageIndex = 0;  // the last that arrived; pages count from 1
    int mTotalTransactionsCount = 0;
    bool mIsProcessing = false;
};

}  // namespace wb::platform
