#pragma once

#include <optional>
#include <vector>

#include "engine/ui/View.h"
#include "platform/screens/tournaments/TournamentState.h"
#include "platform/ui/widgets/Countdown.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

class TournamentHistoryScrollItem;

enum class HistorySection { eYetToStart, eLive, eCompleted };

/// What a history row asks of the tab that lists it. The tab is a component.
class ITournamentHistoryList {
public:
    /// At the end of every `Initialize`: show the row's `Section()`, move the row into it (a completed one first) and
    /// rewrite the three headers. Count the rows where they are, since this one may have left another section.
    virtual void FileRow(TournamentHistoryScrollItem& inRow) = 0;

    /// A row's countdown has run out and it was filed anew: keep each section collapsed or expanded over its new rows.
    virtual void OnRowChangedSection() = 0;

protected:
    ~ITournamentHistoryList() = default;
};

/// One tournament that the player has entered, in the my-games tab.
class TournamentHistoryScrollItem : public ui::Controller {
public:
    /// Fills, shows and files the row. The game may be null.
    void Initialize(const TournamentHistoryDetail& inRecord, const BasicGameDetails* inGame,
                    Handle<ITournamentHistoryList> inParent);

    /// `eNone` for one that has ended and is refunded or not yet rewarded.
    StatusForTournament Status() const { return tStatus; }
    HistorySection Section() const;
    const TournamentHistoryDetail& TournamentHistory() const { return mTournamentHistoryDetails; }
    bool CanCollectCoupons() const { return mCollectCouponsItem->Owner().IsActive(); }

private:
    void Bind(ui::View& view) override;
    void OnEnabled() override;

    void Fill();
    void GameDetailUpdate(const BasicGameDetails& inGame);
    void ShowRunning(const TournamentState& inState);
    void ShowFinished();
    /// `inTexts` stand in for the usual amount or name of each reward, where given.
    void ShowWonRewards(const std::vector<WonReward>& inRewards, const std::vector<std::string>& inTexts);
    void ShowPooledShare(const WonReward& inShare, bool inHasFirst, bool inKeepsSeparator, const std::string& inNote);
    void ShowEntryFee();
    void StartCountdown();
    void OnCountdownEnded();
    void OnClickMainItem();
    void OnClickPlay();

    TournamentHistoryDetail mTournamentHistoryDetails;
    std::optional<BasicGameDetails> mGameDetails;
    Handle<ITournamentHistoryList> mParent;
    StatusForTournament tStatus = StatusForTournament::eNone;
    // A new row shows its first step at once, and every step shows the time held before it.
    Countdown mCountdown{Countdown::Trailing{.mFirstElapsed = 1}};
    RemotePicture mGameIcon;
    Handle<ui::Label> mTimerText;
    Handle<ui::Widget> mCollectCouponsItem;
};

}  // namespace wb::platform
