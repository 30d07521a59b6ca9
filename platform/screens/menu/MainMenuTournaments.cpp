/*
 * Runs the home tab: it shows the game's details and loads its tournaments and challenges as two
 * independent requests. UpdateContents starts both and raises the skeleton, which the challenge
 * reply takes down; each reply rebuilds its own rows. The held game details decide whether
 * tournaments are requested at all, so they are applied before the first load. Returning overlays,
 * a resume and certain campaigns lead back to UpdateContents, while OnPreDisplay is run again when
 * a session or a ban has been settled.
 */
#include "platform/screens/menu/MainMenuTournaments.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "platform/client/core/account/BalanceClient.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/features/challenges/ChallengesClient.h"
#include "platform/client/features/engagement/CampaignsClient.h"
#include "platform/client/features/engagement/OrvistanEvents.h"
#include "platform/client/features/tournaments/TournamentStore.h"
#include "platform/device/bridges/AndroidPlayVideo.h"
#include "platform/screens/menu/TournamentKinds.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/DialogPayloads.h"

namespace wb::platform {
namespace {

// False also while no profile is held, so a caller that must tell a new player from an unknown one
// has to check the profile itself, as OnDisplay does.
bool HasPlayedATournament() {
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    return profile && profile->GetTotalTournamentsPlayed() > 0;
}

// Campaigns of other types do not alter the lists, so OnUpdateDisplay ignores them.
bool ChangesCategories(OrvistanTragettingCampaign inCampaign) {
    using enum OrvistanTragettingCampaign;
    return inCampaign == eAppendTournamentCampaign || inCampaign == eReplaceTournamentCampaign ||
           inCampaign == eFirstCashTournamentCampaign || inCampaign == eReplaceChallengeCampaign;
}

// An empty id means that no campaign was found for the category, and nothing is reported.
void ReportCampaignViewed(const std::string& inCampaignId) {
    if (!inCampaignId.empty()) Host().OrvistanEvents().OnTriggerCampaignViewed(inCampaignId);
}

}  // namespace

// Take an input of open A, registered R1 ending on day 5, ended E1, special S, ended E2 and
// registered R2 ending on day 3. The result is S, R2, R1, A, E2, E1. Every tournament lands in
// exactly one group, so none is lost or doubled.
std::vector<TournamentBasicDetails> OrderForHome(const std::vector<TournamentBasicDetails>& inTournaments,
                                                 DateTime inNow) {
    std::vector<TournamentBasicDetails> ordered, registered, open, ended;
    for (const TournamentBasicDetails& tournament : inTournaments) {
        // Registration is tested first, so a special tournament that the player has entered is
        // sorted with the registered ones. The end date is not looked at for either kind; for the
        // rest, an end equal to inNow already counts as ended.
        if (tournament.Registered())
            registered.push_back(tournament);
        else if (tournament.SpecialTournament())
            ordered.push_back(tournament);
        else
            (tournament.EndDate() > inNow ? open : ended).push_back(tournament);
    }
    // The stable sort keeps the incoming order of registered tournaments that end at the same
    // moment.
    std::ranges::stable_sort(registered, {}, &TournamentBasicDetails::EndDate);
    // Open tournaments keep the order of the input, while ended ones are turned round, so the last
    // of them in the input comes first.
    std::ranges::reverse(ended);
    for (const auto* group : {&registered, &open, &ended}) ordered.insert(ordered.end(), group->begin(), group->end());
    return ordered;
}

void MainMenuTournaments::Bind(ui::View& view) {
    using enum MyGamesTabType;
    mTabs.Bind(view, {{eTournaments, "tournaments"}, {eChallenges, "challenges"}, {eLeagues, "leagues"}}, this,
               &MainMenuTournaments::OnClickTab);
    mTournamentToggle = view.Item("tournamentsTab");
    mNewTournamentTag = view.Item("newTournaments");
    mNewChallengesTag = view.Item("newChallenges");
    mLoadingPanel = view.Item("skeleton");
    mNonLoadingContent = view.Item("pages");

    mGameIcon.Bind(view.Image("game/gameIcon"), &view.Item("game/loading"), RemotePicture::Waiting::eHiddenKeepsLast);
    mAboutTheGame = view.Button("about").OnClick(this, &MainMenuTournaments::OnClickAboutTheGame);
    mWatchGameplay = view.Button("watch").OnClick(this, &MainMenuTournaments::OnClickWatchGameplay);

    mTournamentCells = ui::Rows<TournamentScrollItem>(view.Item("tournaments"));
    mNoTournamentsText = view.Label("noTournaments");
    mPoweredByPanel = view.Item("poweredBy");
    mAdBanner = view.Attach<PromoBanner>("promo", UserinterfaceType::eMainMenu, MainMenuPanel::eHome,
                                         "rl_banner_url_trn", PromoBanner::Report::eAfterOpening);

    mChallengeCells = ui::Rows<ChallengesScrollItem>(view.Item("challenges"));
    mChallengeContents = view.Item("challengeList");
    mComingSoonTextChallenges = view.Label("noChallenges");
    mQuickChallengePanel = view.Attach<QuickChallengePanel>("quick");
}

void MainMenuTournaments::OnPreDisplay() {
    mComingSoonTextChallenges->SetText({});
    mNoTournamentsText->SetText(GetLocalizedString("no_trns_yet"));
    // Details already held are drawn at once; the subscription on the next line brings later
    // changes. With none held, the view waits for that event.
    if (const AdvanceGameDetails* game = Host().GetGameDetails(SDK().GameID())) GameDetailUpdate(*game);
    Host().OnGameBasicDetailUpdate.Add(this, &MainMenuTournaments::GameDetailUpdate);
    OnClickChallengesTab();
    ShowNewChallengesTag();
    // Stays hidden until ShowChallenges has a list to go with it and the settings allow the panel.
    mQuickChallengePanel->RootWidget().Hide();
    // Comes after GameDetailUpdate because it reads mGameDetails to decide whether tournaments are
    // to be requested.
    UpdateContents();
}

void MainMenuTournaments::OnDisplay() {
    mTournamentToggle->SetVisible(HasTournaments());
    OfferPromotion();
    mTabs.Show(MyGamesTabType::eTournaments);  // a switch of the view alone, which reports nothing
    // The profile is checked apart from HasPlayedATournament, which answers false without one;
    // otherwise the tag would appear for a player whose history is not yet known.
    mNewTournamentTag->SetVisible(!SDK().IsFTUEMode() && Host().PlayerProfile() && !HasPlayedATournament());
}

// Opens the promotion only if every condition holds: a wallet is held, this display is due,
// promotions are enabled, the token balance is below the threshold and the player has not opted
// out in the preferences.
void MainMenuTournaments::OfferPromotion() {
    constexpr UserinterfaceType kScreen = UserinterfaceType::eMainMenu;
    const SDKSettings& settings = SDK().MirvoSDKSettings();
    const int frequency = settings.GetPromoFrequencyForUI(kScreen);
    const WalletBalanceInfo* wallet = SDK().Balance().HeldWallet();
    if (!wallet) return;
    const double tokens = wallet->GetBalance(VirtualCurrency::eRallToken);
    // A frequency of 3 makes the displays numbered 3, 6 and 9 due. Zero turns the promotion off,
    // and testing it first also prevents a division by zero.
    const bool isDue = frequency != 0 && Host().GetNumberOfTimesUIDisplayed(kScreen) % frequency == 0;
    if (!isDue || !Host().PromoBannerEnabled() || tokens >= settings.GetPromoThresholdForUI(kScreen)) return;
    if (storage::prefs::GetInt("dontpromo") != 0) return;
    Host().DisplayUI(UserinterfaceType::ePromoUI,
                     PromoUIData{GetLocalizedString("promo_header_trn"), GetLocalizedString("promo_desc_trn")});
}

void MainMenuTournaments::ShowNewChallengesTag() {
    // A preference that was never written has to read as 0 for the tag to show, hence the
    // comparison with zero.
    mNewChallengesTag->SetVisible(storage::prefs::GetInt("chlng_played") == 0);
}

void MainMenuTournaments::GameDetailUpdate(const BasicGameDetails& inDetails) {
    // Keeps a copy, because Game and HasTournaments go on using the details after the event has
    // ended.
    mGameDetails = inDetails;
    const ui::View game = GetView().Part("game");
    game.Label("name").SetText(inDetails.GameName());
    game.Label("category").SetText(inDetails.GameCategory());
    game.Label("description").SetText(inDetails.GameDescription());
    mGameIcon.Load(inDetails.GameIconLink(), inDetails.GameIconHash(), RemotePicture::Cache::eKept);
    mWatchGameplay->Hide();
    mAboutTheGame->Show();
    // Repeated from OnDisplay, as details that arrive later can change whether the game has
    // tournaments.
    mTournamentToggle->SetVisible(HasTournaments());
}

void MainMenuTournaments::OnCloseButtonClick() {
    PlayBack();
    // Undoes the subscription made in OnPreDisplay before the screen is closed.
    Host().OnGameBasicDetailUpdate.Remove(this, &MainMenuTournaments::GameDetailUpdate);
    Stack().OnClose();
}

void MainMenuTournaments::OnUpdateDisplay(const Payload& inData) {
    if (!ChangesCategories(inData.Or<CampaignReceivedInfo>().CampaignType())) return;
    const CampaignsClient& campaigns = SDK().Campaigns();
    // Reloads if either list had campaign categories at the last request or has some now. The
    // stored lists matter when a campaign has ended: the current categories are then empty, but
    // the rows on show still come from the old ones.
    if (!mTournamentCategoriesFetched.empty() || !campaigns.GetCategoriesByOrvistan(SDK().GameID()).empty() ||
        !mChallengesCategoriesFetched.empty() || !campaigns.GetChallengesCategoriesByOrvistan(SDK().GameID()).empty())
        UpdateContents();
}

void MainMenuTournaments::OverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    switch (fromUI) {
        case UserinterfaceType::eTournamentDetailsUI:
            // A reload is only needed when the details screen hands something back. The existing
            // rows stay until the reply arrives, so the one for the returned tournament is brought
            // up to date in the meantime.
            if (!inData.IsEmpty()) UpdateContents();
            if (const auto* tournament = inData.As<TournamentBasicDetails>()) RefreshTournament(*tournament);
            break;
        case UserinterfaceType::eTournamentResultUI:
        case UserinterfaceType::eTournamentResultUIFromHistory:
        case UserinterfaceType::eChallengeResultUI: UpdateContents(); break;
        case UserinterfaceType::eSessionExpiredDialog:
            // If the session was not renewed the tab is left as it is; otherwise everything is
            // prepared and requested anew.
            if (inData.Or<SessionExpiredResult>().SessionRefreshed()) OnPreDisplay();
            break;
        // The ban screen closes only when the ban is lifted; the lists asked for under it were refused unanswered.
        case UserinterfaceType::eBanUI: OnPreDisplay(); break;
        case UserinterfaceType::eChallengeMatchUI:
            mTabs.Show(MyGamesTabType::eChallenges);
            OnClickChallengesTab();
            break;
        default: break;
    }
    // Checked after every overlay, since a challenge may have been played under it.
    ShowNewChallengesTag();
}

void MainMenuTournaments::UpdateContents() {
    EnableLoading(true);
    // A synchronous game gets the empty message without a tournament request; its challenges are
    // still loaded below. While no details are held the game is treated as having tournaments.
    if (mGameDetails && mGameDetails->SynchrounousGame()) {
        mTournamentCategoriesFetched.clear();
        ShowNoTournaments(GetLocalizedString("no_trns_yet"));
    } else {
        // Remembered with each request so that OnUpdateDisplay can later compare it with the
        // campaigns' current categories.
        mTournamentCategoriesFetched = SDK().Campaigns().GetCategoriesByOrvistan(SDK().GameID());
        SDK().TournamentLists().GetTournamentsDetails({this, &MainMenuTournaments::OnTournaments});
    }
    mChallengeCells.HideAll();
    mChallengesCategoriesFetched = SDK().Challenges().GetAllChallengesByCategories(
        ChallengeType::e1v1, {this, &MainMenuTournaments::OnChallenges});
}

void MainMenuTournaments::EnableLoading(bool inLoading) {
    mLoadingPanel->SetVisible(inLoading);
    mNonLoadingContent->SetVisible(!inLoading);
}

void MainMenuTournaments::OnTournaments(RequestStatus inStatus, const TournamentsDetails* inReply) {
    // Clears the old rows and starts from the empty message, so a failed reply or an empty list
    // needs no branch of its own. AddTournament hides the message with the first row it lists.
    ShowNoTournaments(GetLocalizedString("no_trns_yet"));
    if (!setUpdone) StartRoutine(PoweredByLayout());
    if (IsOk(inStatus, inReply))
        for (const auto& tournament : OrderForHome(inReply->Tournaments(), SDK().CurrentTime()))
            AddTournament(tournament);
    if (SDK().IsFTUEMode() && !HasPlayedATournament())
        ShowNoTournaments(FormatLocalized("trns_locked", SDK().MirvoSDKSettings().BotChallengeCount()));
}

// The banner stays unseen while the panels above it make room.
Routine MainMenuTournaments::PoweredByLayout() {
    constexpr float kLayoutWaitSeconds = 0.1f;
    mAdBanner->RootWidget().SetAlpha(0);
    co_await WaitSeconds(kLayoutWaitSeconds);
    mPoweredByPanel->Show();
    mAdBanner->Offer();
    // Set only after the wait, once the banner has been offered; from then on OnTournaments no
    // longer starts this routine.
    setUpdone = true;
    mAdBanner->RootWidget().SetAlpha(1);
}

void MainMenuTournaments::AddTournament(const TournamentBasicDetails& inTournament) {
    if (inTournament.Targetted()) {
        ReportCampaignViewed(
            SDK().Campaigns().PlayerSaveDetail().GetCampaignIdByCategory(inTournament.Category(), SDK().GameID()));
    }
    // Types that are not listed here leave the empty message standing, so it remains if no
    // tournament in the reply has a listed type.
    if (!IsListedTournament(inTournament.TournamentType())) return;
    mNoTournamentsText->Hide();
    TournamentScrollItem& row = mTournamentCells.Next();
    row.SetFlashLabel(false);
    row.Initialize(inTournament, Game());
}

void MainMenuTournaments::RefreshTournament(const TournamentBasicDetails& inTournament) {
    // Updates the first row with the same id and stops; if no row matches, nothing changes.
    for (TournamentScrollItem* row : mTournamentCells)
        if (row->TournamentID() == inTournament.Id()) return row->Initialize(inTournament, Game());
}

// Also hides the rows, so it must be called before rows are added, or after them when they are
// meant to disappear.
void MainMenuTournaments::ShowNoTournaments(const std::string& inMessage) {
    mTournamentCells.HideAll();
    mNoTournamentsText->SetText(inMessage);
    mNoTournamentsText->Show();
}

void MainMenuTournaments::OnChallenges(RequestStatus inStatus, const ChallengeDetailsServerResponse* inReply) {
    // The skeleton is taken down by this reply alone, whatever its status; OnTournaments does not
    // touch it.
    EnableLoading(false);
    mChallengeCells.HideAll();
    std::string message;
    // Failure and an empty list share one message. Otherwise the daily limit decides: with a limit
    // of 5, four played challenges still show the list and the fifth replaces it with the limit
    // message. An empty message therefore means that there is a list to show.
    if (!IsOk(inStatus, inReply) || inReply->Challenges().empty())
        message = GetLocalizedString("no_challenges");
    else if (inReply->DailyChallengesPlayed() >= SDK().MirvoSDKSettings().ChallengeDailyCount())
        message = GetLocalizedString("chlng_day_limit_reached");
    mComingSoonTextChallenges->SetText(message);
    mChallengeContents->SetVisible(message.empty());
    if (message.empty()) ShowChallenges(*inReply);
}

void MainMenuTournaments::ShowChallenges(const ChallengeDetailsServerResponse& inReply) {
    const std::string& awaited = inReply.OpponentAvailableChallengeID();
    for (const ChallengeDetails& challenge : inReply.Challenges()) {
        if (challenge.Targetted()) {
            ReportCampaignViewed(SDK().Campaigns().PlayerSaveDetail().GetCampaignIdByChallengeCategory(
                challenge.Category(), SDK().GameID()));
        }
        mChallengeCells.Next().Initialize(challenge);
    }
    if (!awaited.empty()) {
        for (ChallengesScrollItem* row : mChallengeCells) {
            // Hidden rows are passed over, because a row can still hold a challenge from an
            // earlier reply. Only the first match gets the label.
            if (row->RootWidget().IsVisible() && row->Challenge_Details().ChallengeTemplateID() == awaited) {
                row->ShowOpponentAvailableLabel(true);
                break;
            }
        }
    }

    if (SDK().MirvoSDKSettings().ShouldDisableBattleZone()) return;
    mQuickChallengePanel->RootWidget().Show();
    // The panel gets two callbacks with which it raises and takes down the skeleton of this tab
    // while it works.
    mQuickChallengePanel->Initialize([this] { EnableLoading(true); }, [this] { EnableLoading(false); });
}

// The leagues tab only switches the view; neither of the two checks below applies to it.
void MainMenuTournaments::OnClickTab(MyGamesTabType inTab) {
    PlayTap();
    mTabs.Show(inTab);
    if (inTab == MyGamesTabType::eTournaments) OnClickTournamentsTab();
    if (inTab == MyGamesTabType::eChallenges) OnClickChallengesTab();
}

void MainMenuTournaments::OnClickTournamentsTab() {
    Events().OnSelectTabMainMenuTournaments(MyGamesTabType::eTournaments);
}

void MainMenuTournaments::OnClickChallengesTab() {
    Events().OnSelectTabMainMenuTournaments(MyGamesTabType::eChallenges);
}

void MainMenuTournaments::OnClickAboutTheGame() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eAboutGameUI);
}

void MainMenuTournaments::OnClickWatchGameplay() {
    PlayTap();
    // The preview link is part of the game details, so without them a tap has its sound and
    // nothing more.
    if (!mGameDetails) return;
    AndroidPlayVideo::PlayYouTubeVideo(storage::settings::Text("video.apiKey"), mGameDetails->GamePreviewLink());
    Events().OnPreviewVideoClicked();
}

}  // namespace wb::platform
