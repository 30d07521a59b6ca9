/*
 * Declares the tab that joins two histories: tournament rows filed into three sections, and a
 * recycled list of challenges. The menu drives it through the IMainMenuPanel hooks, and the rows
 * reach it through ITournamentHistoryList to be filed or to report a change of section. Both
 * histories are loaded again on each display and resume.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/ui/Rows.h"
#include "platform/screens/challenges/rows/ChallengesHistoryHandler.h"
#include "platform/screens/menu/HistorySectionPanel.h"
#include "platform/screens/menu/IMainMenuPanel.h"
#include "platform/screens/menu/SubTabs.h"
#include "platform/screens/tournaments/rows/TournamentHistoryScrollItem.h"
#include "platform/ui/payloads/MenuPayloads.h"

namespace wb::platform {

struct TournamentsHistoryServerDetails;

/// The my-games tab: the tournaments and challenges that the player has entered.
class MainMenuMyGames : public ui::Controller, public IMainMenuPanel, public ITournamentHistoryList {
public:
    // Does just what a tap on the tab does, tap sound and reload included.
    void OnChallengeTabTrigger() { OnClickTab(MyGamesTabType::eChallenges); }

    /// Once the history is there, scrolls to the first tournament with coupons to collect and pulses it.
    void GoToTournamentScrollItem();

private:
    void Bind(ui::View& view) override;
    void OnPreDisplay() override;
    void OnResume() override { OnPreDisplay(); }
    // Takes the skeleton down even if the reply is still on its way.
    void OnPreHide() override { ShowTournamentsLoading(false); }
    void OverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void FileRow(TournamentHistoryScrollItem& inRow) override;
    void OnRowChangedSection() override;

    void UpdateContents();
    void ShowTournamentsLoading(bool inLoading);
    void OnHistory(RequestStatus inStatus, const TournamentsHistoryServerDetails* inReply);
    void UpdateSections();
    void ToggleSections();
    HistorySectionPanel& Section(HistorySection inSection) const;
    Routine PointAtCoupons();

    void OnClickChallengeTab();
    void ShowChallengesLoading(bool inLoading);
    void OnChallengeHistory(RequestStatus inStatus, const ServerBasicData* inReply);
    void OnEndDrag();

    void OnClickTab(MyGamesTabType inTab);
    void SetCurrentTab(MyGamesTabType inTab);

    SubTabs<MyGamesTabType> mTabs;
    std::array<Handle<HistorySectionPanel>, 3> mSections;  // by HistorySection
    // A pool: rows are hidden and reused, and a spare one stays in the section where it was last
    // filed.
    ui::Rows<TournamentHistoryScrollItem> mTournamentCells;
    Handle<ui::ScrollView> mTournamentMainScrollRect;
    // The first two are shown in turn, never together.
    Handle<ui::Widget> mLoadingTournaments, mShowTournaments, mEmptyTournamentHistoryText;

    // Owned here, while the list below holds a plain pointer to it; it is replaced at each load of
    // the challenges.
    std::unique_ptr<ChallengesHistoryHandler> mChallengeHandler;
    Handle<ui::RecyclingList> mChallengeLoopScroll;
    Handle<ui::Widget> mLoadingChallenges, mShowChallenges, mComingSoonTextChallenges;
};

}  // namespace wb::platform
