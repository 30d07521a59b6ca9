/*
 * Declares the home tab and the ordering of its tournaments, which is a free function that takes
 * the current time as an argument and so depends on nothing but its input. The overrides are
 * private, as the tab is driven through its base classes. Its state consists of the view handles,
 * the last game details and the campaign categories of the last request.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Rows.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/screens/challenges/rows/ChallengesScrollItem.h"
#include "platform/screens/challenges/rows/QuickChallengePanel.h"
#include "platform/screens/common/PromoBanner.h"
#include "platform/screens/menu/IMainMenuPanel.h"
#include "platform/screens/menu/SubTabs.h"
#include "platform/screens/tournaments/rows/TournamentScrollItem.h"

namespace wb::platform {

/// The special ones; those that the player has entered, by their end; the others; and last those that have ended.
std::vector<TournamentBasicDetails> OrderForHome(const std::vector<TournamentBasicDetails>& inTournaments,
                                                 DateTime inNow);

/// The home tab: the game, with its tournaments and challenges.
class MainMenuTournaments : public ui::Controller, public IMainMenuPanel {
private:
    void Bind(ui::View& view) override;
    void OnPreDisplay() override;
    void OnDisplay() override;
    // Leaves no skeleton behind if the tab is hidden before the challenge reply has come.
    void OnPreHide() override { EnableLoading(false); }
    // The lists may have changed while the app was away, so both are requested again.
    void OnResume() override { UpdateContents(); }
    void OnUpdateDisplay(const Payload& inData) override;
    Routine PoweredByLayout();
    void OnCloseButtonClick() override;
    void OverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;

    void GameDetailUpdate(const BasicGameDetails& inDetails);
    // Points into mGameDetails and is null until the first details arrive; the rows are
    // initialized with it.
    const BasicGameDetails* Game() const { return mGameDetails ? &*mGameDetails : nullptr; }
    // False while no details are held, so the toggle stays hidden until the kind of game is known.
    bool HasTournaments() const { return mGameDetails && !mGameDetails->SynchrounousGame(); }
    void OfferPromotion();
    void ShowNewChallengesTag();

    void UpdateContents();
    void EnableLoading(bool inLoading);
    void OnTournaments(RequestStatus inStatus, const TournamentsDetails* inReply);
    void AddTournament(const TournamentBasicDetails& inTournament);
    void RefreshTournament(const TournamentBasicDetails& inTournament);
    void ShowNoTournaments(const std::string& inMessage);
    void OnChallenges(RequestStatus inStatus, const ChallengeDetailsServerResponse* inReply);
    void ShowChallenges(const ChallengeDetailsServerResponse& inReply);

    /// A tap on a sub-tab: its sound, the switch, and the report of a tournaments or challenges tab.
    void OnClickTab(MyGamesTabType inTab);
    void OnClickTournamentsTab();
    void OnClickChallengesTab();
    void OnClickAboutTheGame();
    void OnClickWatchGameplay();

    SubTabs<MyGamesTabType> mTabs;
    ui::Rows<TournamentScrollItem> mTournamentCells;
    ui::Rows<ChallengesScrollItem> mChallengeCells;
    Handle<QuickChallengePanel> mQuickChallengePanel;
    Handle<PromoBanner> mAdBanner;
    Handle<ui::Label> mNoTournamentsText, mComingSoonTextChallenges;
    Handle<ui::Widget> mTournamentToggle, mNewTournamentTag, mNewChallengesTag, mChallengeContents;
    Handle<ui::Widget> mLoadingPanel, mNonLoadingContent, mPoweredByPanel, mWatchGameplay, mAboutTheGame;
    RemotePicture mGameIcon;

    // Empty until GameDetailUpdate first runs; each later call overwrites it.
    std::optional<BasicGameDetails> mGameDetails;
    // Cleared for a synchronous game, for which no tournaments are requested.
    std::vector<std::string> mTournamentCategoriesFetched;  // the campaigns' at the last request
    std::vector<std::string> mChallengesCategoriesFetched;
    // Guards the one-time layout of the banner area; no method sets it back to false.
    bool setUpdone = false;
};

}  // namespace wb::platform
