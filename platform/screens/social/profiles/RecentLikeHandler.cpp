/*
 * Loads likers page by page as the list scrolls. ProvideData fills a row from the likers held, or
 * marks it as waiting and calls APICall. OnPage stores the reply through Append and raises the
 * events that tell the list's owner. mIsProcessing lets one request run at a time, however many
 * rows wait.
 */
#include "platform/screens/social/profiles/RecentLikeHandler.h"

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/client/features/social/PlayersClient.h"
#include "platform/screens/social/profiles/RecentLikerElement.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void RecentLikeHandler::APICall() {
    // Sets the flag and tests its old value in one step. Pages count from 1: with none held, the
    // index is 0 and page 1 is requested.
    if (std::exchange(mIsProcessing, true)) return;
    SDK().Players().GetLikerDetial(mCurrentPageIndex + 1, SDK().MirvoSDKSettings().LikePerPageCount(),
                                   {this, &RecentLikeHandler::OnPage});
}

void RecentLikeHandler::DropAbandoned() {
    if (!SDK().Queue().IsUnderWay(ServerMessageType::eLikerInfo)) mIsProcessing = false;
}

void RecentLikeHandler::OnPage(RequestStatus inStatus, const LikersResponse* inReply) {
    if (inStatus == RequestStatus::eExpired) return;  // it is sent again
    mIsProcessing = false;
    // Taken before Append grows the list: with 20 likers held, the new page starts at index 20.
    // After a failure the event still carries this index.
    const int first = static_cast<int>(mLikerResponse.size());
    if (IsOk(inStatus, inReply)) {
        Append(*inReply);
        OnTotalLikerCountChange.Raise(mTotalLikeCount);
    }
    OnPageAnswered.Raise(IsOk(inStatus, inReply), first);
}

void RecentLikeHandler::Append(const LikersResponse& inPage) {
    ++mCurrentPageIndex;
    std::vector<std::string> ids;
    for (const Likers& liker : inPage.LikerInfo()) {
        mLikerResponse.emplace_back(liker);
        ids.push_back(liker.AccountId());
    }
    // An empty page ends the list whatever the count says, or the rows that wait would ask for ever.
    mTotalLikeCount = ids.empty() ? static_cast<int>(mLikerResponse.size()) : inPage.Count();
    if (!ids.empty()) SDK().OnlineStatus().CheckOnlineStatus(ids);
}

void RecentLikeHandler::RefillLoaded(const ui::RecyclingList& inList) const {
    for (Object* cell : inList.Cells()) {
        // A cell can hold a negative index or one beyond the likers held; both are skipped.
        const int index = cell->Get<ui::CellIndex>()->Index();
        if (index >= 0 && index < std::ssize(mLikerResponse))
            cell->Get<RecentLikerElement>()->Initialize(mLikerResponse[index]);
    }
}

void RecentLikeHandler::ProvideData(Object& cell, int index) {
    RecentLikerElement& row = *cell.Get<RecentLikerElement>();
    if (index < std::ssize(mLikerResponse)) return row.Initialize(mLikerResponse[index]);
    row.ShowWaiting();
    APICall();
}

}  // namespace wb::platform
