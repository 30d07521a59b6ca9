/*
 * Fills the my-games tab from two server histories, one of tournaments and one of challenges.
 * UpdateContents asks for the tournaments, OnHistory turns the reply into pooled rows, and FileRow
 * and UpdateSections sort those rows into three sections. The challenges come through a
 * ChallengesHistoryHandler, made anew for each load, which feeds a recycling list. Each half shows
 * a skeleton in place of its content while its request runs, and PointAtCoupons relies on that
 * switch to know that the tournaments are there. Bind has to come first, since the other methods
 * use the handles it sets.
 */
#include "platform/screens/menu/MainMenuMyGames.h"

#include <algorithm>
#include <utility>

#include "engine/text/Text.h"
#include "engine/ui/Tweens.h"
#include "platform/client/features/tournaments/TournamentsClient.h"
#include "platform/screens/menu/TournamentKinds.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/TournamentPayloads.h"

namespace wb::platform {
namespace {

constexpr int kHistoryLength = 20;

/// The latest end first, and then by id.
struct CompletedTournamentSorter {
    // Ids decide between equal end dates because std::sort may swap equal elements; with the tie
    // broken, the same records come out in the same order each time.
    bool operator()(const TournamentHistoryScrollItem* x, const TournamentHistoryScrollItem* y) const {
        const TournamentHistoryDetail &one = x->TournamentHistory(), &other = y->TournamentHistory();
        return one.EndDate() != other.EndDate() ? one.EndDate() > other.EndDate()
                                                : text::CompareCultureAware(one.Id(), other.Id()) < 0;
    }
};

/// Those still running, and then backwards those that have ended: each of these is filed above the one before.
std::vector<TournamentHistoryDetail> InFilingOrder(std::vector<TournamentHistoryDetail> inRecords, DateTime inNow) {
    // The partition keeps the reply's order within both groups and returns the second one, the
    // ended records. A record that ends exactly at inNow counts as ended.
    const auto ended = std::ranges::stable_partition(
        inRecords, [inNow](const TournamentHistoryDetail& record) { return record.EndDate() > inNow; });
    // With a reply of A (ended), B (running), C (ended), the partition gives B, A, C and the
    // reversal B, C, A. C is then filed at the top and A above it, so the completed section reads
    // A, C as in the reply.
    std::ranges::reverse(ended);
    return inRecords;
}

}  // namespace

void MainMenuMyGames::Bind(ui::View& view) {
    using enum MyGamesTabType;
    mTabs.Bind(view, {{eTournaments, "tournaments"}, {eChallenges, "challenges"}, {eLeagues, "leagues"}}, this,
               &MainMenuMyGames::OnClickTab);
    mTabs.Show(eTournaments);

    // The order has to match the values of HistorySection, because Section() uses them as indexes.
    // Two entries swapped would put rows under the wrong heading.
    mSections = {view.Attach<HistorySectionPanel>("YetToStartContent", "pre_reg_trns"),
                 view.Attach<HistorySectionPanel>("OngoingContent", "live_trns"),
                 view.Attach<HistorySectionPanel>("CompletedContent", "completed_trns")};
    // New rows are made inside the completed section, so mSections must be filled before this
    // line; FileRow moves a row on to where it belongs.
    mTournamentCells = ui::Rows<TournamentHistoryScrollItem>(Section(HistorySection::eCompleted).Content());
    mTournamentMainScrollRect = view.ScrollView("sections");
    mLoadingTournaments = view.Item("tournamentsPage/skeleton");
    mShowTournaments = view.Item("tournamentsPage/content");
    mEmptyTournamentHistoryText = view.Item("tournamentsPage/empty");

    mChallengeLoopScroll = view.List("history").SetCell<ChallengeHistoryScrollItem>();
    mChallengeLoopScroll->DragEnded.Add(this, &MainMenuMyGames::OnEndDrag);
    mLoadingChallenges = view.Item("challengesPage/skeleton");
    mShowChallenges = view.Item("challengesPage/content");
    mComingSoonTextChallenges = view.Item("challengesPage/empty");
}

// Loads both histories again, whichever sub-tab is showing: OnClickChallengeTab reloads the
// challenges without touching mTabs, so the visible page stays.
void MainMenuMyGames::OnPreDisplay() {
    UpdateContents();
    OnClickChallengeTab();
}

void MainMenuMyGames::OverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    // A session dialog's answer counts whatever screen it came from.
    if (const auto* session = inData.As<SessionExpiredResult>()) {
        // A refreshed session reloads both histories. One that was not refreshed changes nothing
        // here, and the checks on fromUI below are passed over too.
        if (session->SessionRefreshed()) OnPreDisplay();
    } else if (fromUI == UserinterfaceType::eTournamentResultUI)
        OnPreDisplay();
    else if (fromUI == UserinterfaceType::eTournamentEndUI &&
             inData.Or<TournamentFinishUIFeedback>().CouponsExistAndClaimed())
        UpdateContents();
}

// Empties the list before asking, so that the sections hold no rows from the last reply while the
// skeleton is up.
void MainMenuMyGames::UpdateContents() {
    mTournamentCells.HideAll();
    UpdateSections();
    ShowTournamentsLoading(true);
    SDK().Tournaments().GetTournamentsHistory(1, kHistoryLength, {}, {this, &MainMenuMyGames::OnHistory});
}

void MainMenuMyGames::ShowTournamentsLoading(bool inLoading) {
    mLoadingTournaments->SetVisible(inLoading);
    mShowTournaments->SetVisible(!inLoading);
}

void MainMenuMyGames::OnHistory(RequestStatus inStatus, const TournamentsHistoryServerDetails* inReply) {
    ShowTournamentsLoading(false);
    // Cleared again although UpdateContents has done so: two requests can be under way at once,
    // and the second reply would otherwise add its rows to those of the first.
    mTournamentCells.HideAll();
    UpdateSections();
    if (IsOk(inStatus, inReply)) {
        for (const auto& record : InFilingOrder(inReply->Tournaments(), SDK().CurrentTime())) {
            // A league's record takes a row too, but leaves it hidden for the next record.
            const bool listed = IsListedTournament(record.TournamentType());
            TournamentHistoryScrollItem& row = listed ? mTournamentCells.Next() : mTournamentCells.Spare();
            // A reused row may still be pulsing from PointAtCoupons. Its tween is stopped before
            // the scale is set, or it would go on changing the scale under the new record.
            ui::KillTweens(row.RootWidget());
            row.RootWidget().SetScale(1);
            if (listed) row.Initialize(record, Host().GameDetail(), this);
        }
    }
    // A failed request also gets here with no rows, so the same message stands for a failure and
    // for an empty history.
    mEmptyTournamentHistoryText->SetVisible(mTournamentCells.Count() == 0);
    // From collapsed, the toggles expand every section of more than one row.
    for (HistorySectionPanel* section : mSections) section->mExpanded = false;
    ToggleSections();
}

// A row that moved on to the next section puts back each section's state: the toggle turns the flag back.
void MainMenuMyGames::OnRowChangedSection() {
    UpdateSections();
    for (HistorySectionPanel* section : mSections) section->mExpanded = !section->mExpanded;
    ToggleSections();
}

void MainMenuMyGames::ToggleSections() {
    using enum HistorySection;
    for (const HistorySection section : {eCompleted, eLive, eYetToStart}) Section(section).OnClickCollapseExpand();
}

// Throws std::out_of_range, through at(), for a value beyond the three sections.
HistorySectionPanel& MainMenuMyGames::Section(HistorySection inSection) const {
    return *mSections.at(static_cast<std::size_t>(inSection));
}

// Puts the row's widget into the section that the row names, then rebuilds the row lists so that
// they agree with the widgets.
void MainMenuMyGames::FileRow(TournamentHistoryScrollItem& inRow) {
    inRow.RootWidget().MoveInto(Section(inRow.Section()).Content());
    if (inRow.Section() == HistorySection::eCompleted)
        inRow.Owner().SetSiblingIndex(0);
    else
        inRow.Owner().MoveToLast();
    UpdateSections();
}

// Only the rows in use count: spare ones from a longer list still lie in the sections.
void MainMenuMyGames::UpdateSections() {
    using enum HistorySection;
    // Every section is given a list, even an empty one; otherwise a section whose last row has
    // left would keep its old rows.
    for (const HistorySection section : {eYetToStart, eLive, eCompleted}) {
        std::vector<Handle<TournamentHistoryScrollItem>> rows;
        for (TournamentHistoryScrollItem* row : mTournamentCells)
            if (row->Section() == section) rows.push_back(row);
        if (section == eCompleted) std::sort(rows.begin(), rows.end(), CompletedTournamentSorter());
        Section(section).SetRows(std::move(rows));
    }
}

void MainMenuMyGames::GoToTournamentScrollItem() {
    StartRoutine(PointAtCoupons());
}

Routine MainMenuMyGames::PointAtCoupons() {
    // The pause comes before the check on the content, since a list that is already visible passes
    // that check at once.
    co_await WaitUnscaled(1);
    co_await WaitUntil([this] { return mShowTournaments->Owner().IsActive(); });

    // The sections from the top, each with its rows from the newest made: spare rows that still lie in a section
    // take their place too, though only the shown ones count towards the scroll.
    std::vector<TournamentHistoryScrollItem*> rows;
    for (const HistorySection section :
         {HistorySection::eYetToStart, HistorySection::eLive, HistorySection::eCompleted}) {
        const ui::Widget& content = Section(section).Content();
        const auto& pool = mTournamentCells.Pool();
        for (auto it = pool.rbegin(); it != pool.rend(); ++it)
            if (*it && (*it)->Owner().Parent() == &content.Owner()) rows.push_back(it->Get());
    }
    TournamentHistoryScrollItem* target = nullptr;
    int shown = 0, place = 0;
    // The first row with coupons is kept as the target, but the loop runs on to the end because
    // the scroll position needs the count of all shown rows.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]->Owner().IsActiveSelf()) continue;
        ++shown;
        if (!target && rows[i]->CanCollectCoupons()) {
            target = rows[i];
            place = static_cast<int>(i) + 1;
        }
    }
    // With nothing to collect, the scroll position and the rows stay as they are. Past this point
    // shown is at least 1, so the division below has no zero divisor.
    if (!target) co_return;
    ui::Widget& row = target->RootWidget();
    // With five rows, all shown, and the target second, this gives (5 - 2) / 5 = 0.6; for the
    // fifth it gives 0. The casts matter, as whole-number division would cut 0.6 down to 0.
    mTournamentMainScrollRect->SetVerticalPosition(static_cast<float>(shown - place) / static_cast<float>(shown));
    // A second call may find the row in mid-pulse. Stopping it and going back to full size lets
    // the new pulse start from 1 and not from a half-shrunk scale.
    ui::KillTweens(row);
    row.SetScale(1);
    ui::Scale(row, 0.95f, 1).Loops(6, tween::Looping::BackAndForth);
}

void MainMenuMyGames::OnClickChallengeTab() {
    SetCurrentTab(MyGamesTabType::eChallenges);
    ShowChallengesLoading(true);
    // The list was handed a plain pointer to the current handler by Refill, so its cells are
    // cleared before the next line destroys that handler.
    mChallengeLoopScroll->ClearCells();
    mChallengeHandler = std::make_unique<ChallengesHistoryHandler>();
    // Subscribed before Initialize starts the loading, so that no correction of the count can be
    // missed.
    mChallengeHandler->OnCountCorrected.Add(this, [this](int count) { mChallengeLoopScroll->SetTotalCount(count); });
    mChallengeHandler->Initialize({this, &MainMenuMyGames::OnChallengeHistory});
}

void MainMenuMyGames::ShowChallengesLoading(bool inLoading) {
    mLoadingChallenges->SetVisible(inLoading);
    mShowChallenges->SetVisible(!inLoading);
}

// The total has to be set before Refill, which builds the cells from it. A failure counts as 0,
// which empties the list and brings up the empty text.
void MainMenuMyGames::OnChallengeHistory(RequestStatus inStatus, const ServerBasicData* inReply) {
    ShowChallengesLoading(false);
    const int count = IsOk(inStatus, inReply) ? mChallengeHandler->TotalChallengeCount() : 0;
    mChallengeLoopScroll->SetTotalCount(count);
    mChallengeLoopScroll->Refill(mChallengeHandler.get());
    mComingSoonTextChallenges->SetVisible(count == 0);
}

// Rows whose page has failed ask for it again.
void MainMenuMyGames::OnEndDrag() {
    // Cancelling first makes a row of drags end in one refresh: with drags ending at 0 and 0.5
    // seconds, the cells refresh once, at 1.5.
    CancelCall("RefreshCells");
    CallLater("RefreshCells", 1, [this] { mChallengeLoopScroll->RefreshCells(); });
}

// Choosing the challenges loads them anew, while the other tabs just show what they hold. Either
// way the choice is reported once, through SetCurrentTab.
void MainMenuMyGames::OnClickTab(MyGamesTabType inTab) {
    PlayTap();
    mTabs.Show(inTab);
    if (inTab == MyGamesTabType::eChallenges)
        OnClickChallengeTab();
    else
        SetCurrentTab(inTab);
}

// Only reports the choice to the event tracker; the page itself is switched by mTabs.Show.
void MainMenuMyGames::SetCurrentTab(MyGamesTabType inTab) {
    Events().OnSelectTabMyGames(inTab);
}

}  // namespace wb::platform
