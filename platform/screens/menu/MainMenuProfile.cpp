/*
 * Shows the player's own profile in its tab: identity, figures, favourite games and a sliding
 * notice when details are lacking. OnPreDisplay draws the profile that the host already holds and
 * asks for a fresh one, whose arrival runs UpdateProfile again through the host's event until
 * OnHide unsubscribes it. The sorted games stay in mGameInfo, from which both the tiles and the
 * see-all screen are filled.
 */
#include "platform/screens/menu/MainMenuProfile.h"

#include <ranges>

#include "engine/text/Text.h"
#include "engine/ui/Tweens.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/features/games/GameRecords.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

// Limits the tiles only; the see-all screen is given the whole list.
constexpr int kMostTiles = 8;

// Decides whether the notice appears. All five details are needed, while an empty city or about
// text does not count against the player.
bool IsComplete(const PlayerProfileInfo& inProfile) {
    return !inProfile.PicURL().empty() && !inProfile.RealName().empty() && inProfile.Gender() != Gender::eNone &&
           !inProfile.DOB().empty() && !inProfile.State().empty();
}

// A date that cannot be read names no sign rather than a wrong one.
std::string ZodiacText(const std::string& inBirthDate) {
    // The birth date has to be text that parses as a whole number. Otherwise the label gets the
    // general zodiac text.
    if (!text::ParseInt64(inBirthDate)) return GetLocalizedString("zodiac_sign");
    return GetNameFromZodiacSigns(GetZodiacSign(inBirthDate));
}

}  // namespace

void MainMenuProfile::Bind(ui::View& view) {
    mPic.Bind(view.Image("photo"), &view.Item("photoLoading"));
    mAdBannerPanel = view.Attach<PromoBanner>("promo", UserinterfaceType::eMainMenu, MainMenuPanel::eProfile,
                                              "rl_banner_url_profile", PromoBanner::Report::eBeforeOpening);
    mFavGameLists = ui::Rows<FriendProfileGameElements>(view.Item("games"));
    mNotifyPanel = view.Item("notice");
    view.Button("edit").OnClick(this, &MainMenuProfile::OnClickEditProfile);
    view.Button("seeAll").OnClick(this, &MainMenuProfile::OnClickSeeAll);
    view.Button("likers").OnClick(this, &MainMenuProfile::OnClickSeeAllLikersButton);
}

void MainMenuProfile::OnPreDisplay() {
    // A notice still on its way goes on with its slide.
    mNotifyPanel->SetOffset({0, 0});
    mAdBannerPanel->Offer();
    SDK().Profile().UpdatePlayerProfileInfo();
    Host().OnPlayerProfileDetailUpdate.Add(this, &MainMenuProfile::UpdateProfile);
    Host().OnAllGamesDetailUpdate.Add(this, &MainMenuProfile::UpdateAllGamesInfo);
    const ui::View view = GetView();
    // Hidden by hand because UpdateProfile returns at once when no profile is held, and would
    // leave the message as it was.
    view.Item("noGames").Hide();
    UpdateProfile(Host().PlayerProfile());

    view.Label("statsHeader").SetText(GetLocalizedString("stats") + " :");
    view.Label("aboutHeader").SetText(GetLocalizedString("about") + " :");
    view.Label("gamesHeader").SetText(GetLocalizedString("my_fav_games") + " :");
}

void MainMenuProfile::OnDisplay() {
    const PlayerProfileInfo* profile = Host().PlayerProfile();
    // At most one notice per resume: shown at resume count 2, it stays away on later visits at 2
    // and returns at 3 if details are still lacking.
    if (!profile || IsComplete(*profile) || mResumeCount == SDK().TotalNumberOfTimeResumed()) return;
    mResumeCount = SDK().TotalNumberOfTimeResumed();
    ShowNotifyPanel();
}

void MainMenuProfile::OnHide() {
    Host().OnPlayerProfileDetailUpdate.Remove(this, &MainMenuProfile::UpdateProfile);
}

// Serves both the direct call on display and the host's event. A null profile leaves what is on
// screen untouched.
void MainMenuProfile::UpdateProfile(const PlayerProfileInfo* info) {
    if (!info) return;
    ShowIdentity(*info);
    ShowFigures(*info);
    CreateFriendsGameList();
}

void MainMenuProfile::DownloadProfilePic(const PlayerProfileInfo& inProfile) {
    mPic.Load(inProfile.PicURL(), inProfile.PicHash(), RemotePicture::Cache::eKept);
}

void MainMenuProfile::ShowIdentity(const PlayerProfileInfo& inProfile) {
    const ui::View view = GetView();
    DownloadProfilePic(inProfile);
    view.Label("playerName").SetText(ShownName(inProfile.Name()));
    // The comma belongs to the city: "Pune" and "Maharashtra" give "Pune, Maharashtra", and
    // without a city the state stands alone.
    view.Label("place").SetText((inProfile.City().empty() ? "" : inProfile.City() + ", ") + inProfile.State());
    view.Label("zodiac").SetText(ZodiacText(inProfile.DOB()));
    view.Item("pro").SetVisible(inProfile.ProVersionUser());
    view.Item("admin").SetVisible(inProfile.Admin());
    view.Label("about").SetText(inProfile.About());
    // The whole panel goes when there is no text, so that no empty frame is left.
    view.Item("aboutPanel").SetVisible(!inProfile.About().empty());
}

void MainMenuProfile::ShowFigures(const PlayerProfileInfo& inProfile) {
    const ui::View view = GetView();
    view.Label("likes").SetText(std::to_string(inProfile.Likes()));
    view.Label("friends").SetText(std::to_string(inProfile.TotalFriendsCount()));
    view.Label("cashWon").SetText("₹ " + FormatAmount(inProfile.CashWon()));
    view.Label("tournamentsPlayed").SetText(text::ToString(inProfile.GetTotalTournamentsPlayed(), "n0"));
    view.Label("challengesPlayed").SetText(text::ToString(inProfile.GetTotalChallengesPlayed(), "n0"));
}

void MainMenuProfile::CreateFriendsGameList() {
    // Tiles are pooled, so the old ones are hidden before Next() hands them out again.
    mFavGameLists.HideAll();
    // Without a profile no tile is shown, but the see-all button still offers the list held from before.
    if (const PlayerProfileInfo* profile = Host().PlayerProfile()) {
        // The full sorted list is kept, not just the part shown: with 12 games, 8 become tiles and
        // all 12 go to the see-all screen.
        mGameInfo = ByTournamentsPlayed(profile->PlayerGames());
        for (const GameInfo& game : mGameInfo | std::views::take(kMostTiles))
            mFavGameLists.Next().Initialize(Host().GetGameDetails(game.Id()), game);
    }

    const ui::View view = GetView();
    view.Item("noGames").SetVisible(mGameInfo.empty());
    view.Item("games").SetVisible(!mGameInfo.empty());
    view.Item("seeAll").SetVisible(!mGameInfo.empty());
}

// It rests just above the tab, out of sight.
void MainMenuProfile::RestNotifyPanel() {
    // Stopped before the offset is reset, or a slide still running would move the panel away
    // again.
    ui::KillTweens(*mNotifyPanel);
    mNotifyPanel->SetOffset({0, 0});
    mNotifyPanel->Hide();
}

void MainMenuProfile::ShowNotifyPanel() {
    // Starting from rest lets a second call replace a notice that is still sliding.
    RestNotifyPanel();
    mNotifyPanel->Show();
    // Slides down by the panel's own height, which brings all of it into view from its place above
    // the tab.
    ui::Move(*mNotifyPanel, {0, -mNotifyPanel->Size().y}, 1);
    // Set up at once with a delay of 3, longer than the first slide's 1, so the notice stays
    // readable for a while before it goes back. It is hidden only when that slide is done.
    ui::Move(*mNotifyPanel, {0, 0}, 1).After(3).OnComplete(Guard(this, [this] { mNotifyPanel->Hide(); }));
}

void MainMenuProfile::OnClickSeeAll() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eFavouriteGamePanel, mGameInfo);
}

void MainMenuProfile::OnClickEditProfile() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eEditProfile);
    Events().OnTapEditProfile();
}

void MainMenuProfile::OnClickSeeAllLikersButton() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eRecentLikers);
}

}  // namespace wb::platform
