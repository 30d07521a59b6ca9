#pragma once

#include <map>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "platform/client/core/request/Reply.h"
#include "platform/screens/challenges/rows/ChallengeHistoryScrollItem.h"

namespace wb::platform {

/// Feeds a list of `ChallengeHistoryScrollItem`, and fetches the next page when a row beyond those held comes in sight.
class ChallengesHistoryHandler : public Tracked, public ui::ListDataSource {
public:
    /// Asks for the first page.
    void Initialize(Reply<ServerBasicData> inCallback);
    int TotalChallengeCount() const { return mTotalChallengeCount; }
    /// Asks for the next page unless one is on the way.
    void APICall();
    void Retry() { APICall(); }
    /// The row fills with the entry at that index whenever a page arrives that holds it.
    void Register(int index, ChallengeHistoryScrollItem& inRow) { mRegisteredEvents[index] = inRow; }
    void UnRegister(const ChallengeHistoryScrollItem& inRow);

    void ProvideData(Object& cell, int index) override;

    /// The last page has come, and the history has only this many rows that can be shown.
    Event<int> OnCountCorrected;

private:
    void RequestPage(Reply<ServerBasicData> inCallback);
    void TakePage(const ChallengeHistoryCompleteDetails& inPage);
    void FollowPage(int inCount);
    int HeldCount() const { return static_cast<int>(mChallengeEntries.size()); }

    std::vector<ChallengeHistoryCustomDetails> mChallengeEntries;
    std::map<int, Handle<ChallengeHistoryScrollItem>> mRegisteredEvents;  // the row shown at each index
    int mCurrentPageIndex = 0;                                            // the last page that has come
    int mTotalChallengeCount = 0;                                         // as the last good reply says
    bool mIsProcessing = false;
};

}  // namespace wb::platform
