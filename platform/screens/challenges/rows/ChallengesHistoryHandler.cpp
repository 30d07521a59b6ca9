#include "platform/screens/challenges/rows/ChallengesHistoryHandler.h"

#include <algorithm>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

int PageSize() {
    return std::max(1, SDK().MirvoSDKSettings().GlobalLeaderboardEntriesPerPage());
}

}  // namespace

void ChallengesHistoryHandler::Initialize(Reply<ServerBasicData> inCallback) {
    RequestPage(std::move(inCallback));
}

void ChallengesHistoryHandler::ProvideData(Object& cell, int index) {
    auto& row = *cell.Get<ChallengeHistoryScrollItem>();
    UnRegister(row);
    Register(index, row);
    if (index < HeldCount()) return row.Initialize(&mChallengeEntries[index]);
    row.Initialize(nullptr);
    APICall();
}

void ChallengesHistoryHandler::UnRegister(const ChallengeHistoryScrollItem& inRow) {
    std::erase_if(mRegisteredEvents, [&inRow](const auto& binding) { return &*binding.second == &inRow; });
}

void ChallengesHistoryHandler::APICall() {
    if (!mIsProcessing) RequestPage({});
}

void ChallengesHistoryHandler::RequestPage(Reply<ServerBasicData> inCallback) {
    mIsProcessing = true;
    const int page = mCurrentPageIndex + 1;
    SDK().Challenges().GetChallengeCompleteHistoryDetails(
        page, PageSize(),
        {this, [this, page, inCallback](RequestStatus status, const ChallengeHistoryCompleteDetails* reply) {
             mIsProcessing = false;
             // After an expired session a page can be answered twice.
             const bool isTaken = IsOk(status, reply) && page == mCurrentPageIndex + 1;
             if (isTaken) TakePage(*reply);
             inCallback(status, reply);
             if (isTaken) FollowPage(reply->Count());
         }});
}

void ChallengesHistoryHandler::TakePage(const ChallengeHistoryCompleteDetails& inPage) {
    ++mCurrentPageIndex;
    mTotalChallengeCount = inPage.Count();
    mChallengeEntries.insert(mChallengeEntries.end(), inPage.History().begin(), inPage.History().end());
    // Copied first: a row's fill may bind or unbind rows.
    const auto bindings = mRegisteredEvents;
    for (const auto& [index, row] : bindings) {
        if (index < HeldCount() && row) row->Initialize(&mChallengeEntries[index]);
    }
}

// A history shorter than its count would leave its last rows loading for good, and rows that came in sight while a
// page was on the way would wait for another scroll.
void ChallengesHistoryHandler::FollowPage(int inCount) {
    const bool isLastPage = mCurrentPageIndex * PageSize() >= inCount;
    const bool rowsWait = !mRegisteredEvents.empty() && mRegisteredEvents.rbegin()->first >= HeldCount();
    if (isLastPage)
        OnCountCorrected.Raise(HeldCount());
    else if (rowsWait)
        APICall();
}

}  // namespace wb::platform
