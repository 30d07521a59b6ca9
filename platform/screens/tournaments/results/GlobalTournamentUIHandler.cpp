#include "platform/screens/tournaments/results/GlobalTournamentUIHandler.h"

#include <algorithm>
#include <type_traits>

#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/screens/tournaments/Prizes.h"
#include "platform/screens/tournaments/results/GlobalLeaderboardEntryUI.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

GlobalTournamentUIHandler::GlobalTournamentUIHandler(TournamentBasicDetails inTournamentDetail, bool isCompleted,
                                                     ui::RecyclingList& inList)
    : mTournament(std::move(inTournamentDetail)), mIsTournamentEnded(isCompleted), mList(inList) {}

void GlobalTournamentUIHandler::Initialize(std::function<void()> inCallback) {
    mInitializeCallback = std::move(inCallback);
    APICall();
}

void GlobalTournamentUIHandler::ProvideData(Object& cell, int index) {
    auto& row = *cell.Get<GlobalLeaderboardEntryUI>();
    if (index >= std::ssize(mLeaderboardEntries)) {
        // Only a first cash tournament lists places that nobody holds yet; elsewhere a row past the entries waits
        // for its page, also when a later page counts fewer entries than the list shows.
        const bool isOpenPlace = ListsOpenPlaces() && index >= mTotalLeaderboardCount;
        if (isOpenPlace && mIsTournamentEnded) {
            // Once the tournament is over an open place is listed as the blank entry it stands for.
            static const LeaderboardElement kOpenPlace{.mFakeEntry = true};
            return row.Initialize(&kOpenPlace, kOpenPlace.PlayerAccountId() == SDK().AccountId(), {}, false);
        }
        row.Initialize(nullptr, false, {}, isOpenPlace);
        if (!isOpenPlace) APICall();
        return;
    }
    const LeaderboardElementWinners& entry = mLeaderboardEntries[index];
    const bool isMe = entry.PlayerAccountId() == SDK().AccountId();
    if (mIsTournamentEnded) {
        row.Initialize(&entry, isMe, entry.WonRewards(), false);
    } else if (entry.Fake()) {
        row.Initialize(nullptr, isMe, {}, true);
    } else {
        row.Initialize(&entry, isMe, RewardsOfRank(mTournament, entry.Rank()), false);
    }
}

void GlobalTournamentUIHandler::APICall() {
    if (std::exchange(mIsProcessing, true)) return;
    const int page = mCurrentPageIndex + 1;
    const int size = SDK().MirvoSDKSettings().GlobalLeaderboardEntriesPerPage();
    // Where the next page begins: the last score held, the rank of the first entry with it, and how many have it.
    std::int64_t score = 0, rank = 0, entries = 0;
    if (!mLeaderboardEntries.empty()) {
        score = mLeaderboardEntries.back().Score();
        const ScoreTally& tally = mScoreTallies.at(score);
        rank = tally.mFirstRank;
        entries = tally.mEntries;
    }
    const auto onPage = [this, page](RequestStatus status, const auto* reply) { OnPage(page, status, reply); };
    if (ShowsWinners()) {
        SDK().Tournaments().GetGlobalWinnersLeaderboard(mTournament.Id(), size, page, score, rank, entries,
                                                        {this, onPage});
    } else {
        SDK().Tournaments().GetGlobalLeaderboard(mTournament.Id(), size, page, score, rank, entries, {this, onPage});
    }
}

template <class Element>
void GlobalTournamentUIHandler::OnPage(int inPage, RequestStatus inStatus, const LeaderboardPage<Element>* inReply) {
    // An expired request is sent again after the refresh, and answers a second time.
    mIsProcessing = inStatus == RequestStatus::eExpired;
    if (IsOk(inStatus, inReply)) {
        if (!inReply->Leaderboard().empty()) mCurrentPageIndex = inPage;
        mTotalLeaderboardCount = std::max(inReply->Count(), 0);
        for (const Element& entry : inReply->Leaderboard()) Hold({entry});

        if (mList->TotalCount() == 0) {
            mList->SetTotalCount(RowCount());
            mList->Refill(this);
        } else {
            RefillRows<Element>();
            // Cells that still lie beyond the entries ask for the next page in turn.
            if (!inReply->Leaderboard().empty()) mList->RefreshCells(static_cast<int>(mLeaderboardEntries.size()));
        }
    }
    if (inPage == 1) mInitializeCallback();
}

// A later page fills every row in sight that shows an entry held by now: a winners page with what each entry
// received, a leaderboard page with what each rank wins by the table, and never as a waiting place.
template <class Element>
void GlobalTournamentUIHandler::RefillRows() {
    for (Object* cell : mList->Cells()) {
        const int index = cell->Get<ui::CellIndex>()->Index();
        if (index < 0 || index >= std::ssize(mLeaderboardEntries)) continue;
        const LeaderboardElementWinners& entry = mLeaderboardEntries[index];
        const bool isMe = entry.PlayerAccountId() == SDK().AccountId();
        auto& row = *cell->Get<GlobalLeaderboardEntryUI>();
        if constexpr (std::is_same_v<Element, LeaderboardElementWinners>) {
            row.Initialize(&entry, isMe, entry.WonRewards(), false);
        } else {
            row.Initialize(&entry, isMe, RewardsOfRank(mTournament, entry.Rank()), false);
        }
    }
}

void GlobalTournamentUIHandler::Hold(LeaderboardElementWinners inEntry) {
    ScoreTally& tally = mScoreTallies.try_emplace(inEntry.Score(), ScoreTally{inEntry.Rank(), 0}).first->second;
    ++tally.mEntries;
    mLeaderboardEntries.push_back(std::move(inEntry));
}

bool GlobalTournamentUIHandler::ListsOpenPlaces() const {
    const std::string& firstCash = Host().FirstFreeTournamentCategory();
    return !ShowsWinners() && !firstCash.empty() && mTournament.Category() == firstCash;
}

// A first cash tournament also lists the places that are still open.
int GlobalTournamentUIHandler::RowCount() const {
    if (!ListsOpenPlaces()) return mTotalLeaderboardCount;
    return text::RoundToInt(static_cast<double>(mTournament.TotalParticipatesCount()));
}

}  // namespace wb::platform
