#pragma once

#include <vector>

#include "engine/ui/RecyclingList.h"
#include "platform/client/features/social/PlayerRecords.h"

namespace wb::platform {

/// Feeds a list of `RecentLikerElement`, fetching a page whenever a row beyond those held comes into sight.
class RecentLikeHandler : public Tracked, public ui::ListDataSource {
public:
    /// Asks for the next page, unless one is on its way.
    void APICall();

    /// For when a dialog has closed: a request that a ban forbids never calls back.
    void DropAbandoned();

    void ProvideData(Object& cell, int index) override;

    /// Fills every row in sight that shows a liker held now again, as the server sent that liker.
    void RefillLoaded(const ui::RecyclingList& inList) const;
    int TotalLikersCount() const { return mTotalLikeCount; }
    int LoadedCount() const { return static_cast<int>(mLikerResponse.size()); }
    bool IsProcessing() const { return mIsProcessing; }

    /// The total number of likers, as a reply that brought its page told it.
    Event<int> OnTotalLikerCountChange;
    /// A request has ended: true when it brought its page, and the index that the page starts at.
    Event<bool, int> OnPageAnswered;

private:
    void OnPage(RequestStatus inStatus, const LikersResponse* inReply);
    void Append(const LikersResponse& inPage);

    std::vector<Likers> mLikerResponse;
    int mCurrentPageIndex = 0;  // of the last page held
    int mTotalLikeCount = 0;
    bool mIsProcessing = false;
};

}  // namespace wb::platform
