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
    if (index < HeldCount()) return row.Initialize(&mChallengeEntries[index]);
    Register(index, row);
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
             if (IsOk(status, reply) && page == mCurrentPageIndex + 1) TakePage(*reply);
             inCallback(status, reply);
         }});
}

void ChallengesHistoryHandler::TakePage(const ChallengeHistoryCompleteDetails& inPage) {
    ++mCurrentPageIndex;
    mChallengeEntries.insert(mChallengeEntries.end(), inPage.History().begin(), inPage.History().end());
    while (!mRegisteredEvents.empty() && mRegisteredEvents.begin()->first < HeldCount()) {
        const auto binding = mRegisteredEvents.extract(mRegisteredEvents.begin());
        binding.mapped()->Initialize(&mChallengeEntries[binding.key()]);
    }

    const bool isLastPage = mCurrentPageIndex * PageSize() >= inPage.Count();
    mTotalChallengeCount = isLastPage ? HeldCount() : inPage.Count();
    if (isLastPage)
        OnCountCorrected.Raise(mTotalChallengeCount);
    else if (!mRegisteredEvents.empty())
        APICall();
}

}  // namespace wb::platform
