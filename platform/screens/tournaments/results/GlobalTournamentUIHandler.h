#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "platform/client/features/tournaments/LeaderboardRecords.h"

namespace wb::platform {

/// The entries of a tournament's leaderboard, fetched a page at a time as the list's cells ask for them.
class GlobalTournamentUIHandler : public ui::ListDataSource, public Tracked {
public:
    GlobalTournamentUIHandler(TournamentBasicDetails inTournamentDetail, bool isCompleted, ui::RecyclingList& inList);

    /// Asks for the first page and fills the list with it. The callback hears of every answer to that request.
    void Initialize(std::function<void()> inCallback);

    bool ShowsWinners() const { return mIsTournamentEnded && mTournament.Rewarded(); }
    void ProvideData(Object& cell, int index) override;
    /// Asks again for the next page, as scrolling to it does.
    void Retry() { APICall(); }

private:
    void APICall();
    template <class Element>
    void OnPage(int inPage, RequestStatus inStatus, const LeaderboardPage<Element>* inReply);
    template <class Element>
    void RefillRows();
    void Hold(LeaderboardElementWinners inEntry);
    bool ListsOpenPlaces() const;
    int RowCount() const;

    TournamentBasicDetails mTournament;
    bool mIsTournamentEnded;
    Handle<ui::RecyclingList> mList;
    std::function<void()> mInitializeCallback;
    std::vector<LeaderboardElementWinners> mLeaderboardEntries;
    /// For each score held, the rank of its first entry and how many carry it: a long board's next page is asked
    /// for without going through every entry held.
    struct ScoreTally {
        std::int64_t mFirstRank = 0;
        std::int64_t mEntries = 0;
    };
    std::unordered_map<std::int64_t, ScoreTally> mScoreTallies;
    int mCurrentPageIndex = 0;  // of the last page received
    int mTotalLeaderboardCount = 0;
    bool mIsProcessing = false;
};

}  // namespace wb::platform
