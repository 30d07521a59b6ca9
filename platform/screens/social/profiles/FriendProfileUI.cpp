/*
 * Fills another player's profile screen and handles its taps. OnInitialize takes the player from
 * the payload, clears what the previous opening left and calls SetFriendDetails, which shows a
 * kept copy at once if there is one and asks the server for a fresh one. Kept copy and reply both
 * end in UpdateDetails, which stores the profile in mFrinedsProfileData and redraws the sections
 * from it. The tap handlers read that optional directly, so they need a profile to have arrived. A
 * closing dialog comes back through OnOverlayUIClosed, which settles the loading state and passes
 * the answer on.
 */
#include "platform/screens/social/profiles/FriendProfileUI.h"

#include <algorithm>

#include "engine/text/Text.h"
#include "engine/ui/Tweens.h"
#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/social/FriendsClient.h"
#include "platform/client/features/social/OnlineStatusRecords.h"
#include "platform/client/features/social/PlayersClient.h"
#include "platform/screens/social/lists/PlayerRow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/payloads/ProfilePayloads.h"

namespace wb::platform {

WB_REGISTER_COMPONENT(FriendProfileUI);

// The label holds the running count while friendships change on screen. Text that is no number
// counts as 0.
int FriendProfileUI::FriendsShown() const {
    return static_cast<int>(text::ParseInt64(GetView().Label("friends").Text()).value_or(0));
}

void FriendProfileUI::Bind(ui::View& view) {
    mProfilePic.Bind(view.Image("photo"), &view.Item("photoLoading"));
    mOnline.Bind(view.Item("online"));
    mGameRows = ui::Rows<FriendProfileGameElements>(view.Item("games"));
    mAdminPanel = view.Attach<AdminPanel>("adminPanel");
    mAdBannerPanel = view.Attach<PromoBanner>("promo", UIType(), MainMenuPanel::eNone, "rl_banner_url_frnd_profile",
                                              PromoBanner::Report::eBeforeOpening);

    view.Button("back").OnClick(this, &FriendProfileUI::OnBackButtonPressed);
    view.Button("picture").OnClick(this, &FriendProfileUI::OnClickProfilePic);
    view.Button("add").OnClick(this, &FriendProfileUI::OnClickAddFriendButton);
    view.Button("accept").OnClick(this, &FriendProfileUI::OnClickAcceptRequest);
    view.Button("like").OnClick(this, &FriendProfileUI::OnClickLikeButton);
    view.Button("options").OnClick(this, &FriendProfileUI::OnClickOtherOptionButton);
    view.Button("chat").OnClick(this, &FriendProfileUI::OnClickChatButton);
    view.Button("battle").OnClick(this, &FriendProfileUI::OnClickBattleButton);
    view.Button("seeAll").OnClick(this, &FriendProfileUI::OnClickSeeAll);
    view.Button("gamesPanel").OnClick(this, &FriendProfileUI::OnClcikFavGamesPanel);
    view.Button("admin").OnClick(this, &FriendProfileUI::OnClickAdminPanelButton);
    view.Button("promo").OnClick(this, [] { PlayTap(); });
}

void FriendProfileUI::OnInitialize(UserinterfaceType fromUI, const Payload& inData) {
    mFromUI = fromUI;
    // Must come first: AccountId() reads this record, and the like switch, the online dot and the
    // profile request below all use that id.
    mFriendAccountDetials = inData.Or<FriendsAccountDetails>();
    // Drops the profile of the player shown before, so that ShowLoading hides the profile area
    // until this player's data is there.
    mFrinedsProfileData.reset();
    // A new switch for each opening, so unanswered taps on the previous player do not count for
    // this one. It reads "not liked" until UpdateDetails confirms the real state.
    mLike = std::make_unique<LikeSwitch>(AccountId());
    Follow(mLike->Changed, &FriendProfileUI::ShowLikes);
    // The list is every player whom the client knows about, so this brings them all up to date.
    Host().OnPlayerOnlineStatusUpdate.Add(this, &FriendProfileUI::OnlineStatus);
    mOnline.Follow(AccountId(), mStatus);
    // The view is reused between openings, so a panel left open for the previous player is closed
    // here.
    mAdminPanel->OnClickClose();
    mAdBannerPanel->Offer();

    const ui::View view = GetView();
    // The viewer's own profile may not be there yet; the admin button then stays hidden.
    view.Item("admin").SetVisible(Host().PlayerProfile() && Host().PlayerProfile()->Admin());
    view.Item("battle").SetVisible(!SDK().MirvoSDKSettings().ShouldDisableBattleZone());
    view.Label("statsHeader").SetText(GetLocalizedString("stats") + " :");
    view.Label("aboutHeader").SetText(GetLocalizedString("about") + " :");
    view.Label("gamesHeader").SetText(GetLocalizedString("fav_games") + " :");
    view.ScrollView("profile").ScrollToTop();
    ShowLoading(true);
    SetFriendDetails();
}

void FriendProfileUI::OnOverlayUIClosed(UserinterfaceType, const Payload& inData) {
    // Likes given up while the dialog was open are settled first, so the heart falls back to its
    // confirmed state.
    mLike->DropAbandoned();
    // A request that was dropped never calls OnProfile, so the busy sign would stay. It is cleared
    // here unless the profile request is still under way.
    if (!SDK().Queue().IsUnderWay(ServerMessageType::eFriendProfileDetails)) ShowLoading(false);
    // The answers act on the stored profile, so without one they are ignored.
    if (mFrinedsProfileData) OnQuestionAnswered(inData);
}

void FriendProfileUI::OnResume() {
    mGameRows.HideAll();
    SetFriendDetails();
}

void FriendProfileUI::OnlineStatus(const std::vector<PlayerOnlineStatusDetail>& inStatus) {
    mStatus.clear();
    for (const PlayerOnlineStatusDetail& player : inStatus) mStatus.push_back(player.mID);
}

// The request goes out even when a kept copy exists. That copy is drawn at once and ends the busy
// sign, and the reply later redraws the screen through OnProfile.
void FriendProfileUI::SetFriendDetails() {
    if (AccountId().empty()) return;
    ShowLoading(true);
    const auto kept = SDK().Players().GetFriendsProfileInfo(AccountId(), WhileShown(&FriendProfileUI::OnProfile));
    // On a return to the foreground too, until the server's copy comes.
    if (kept && kept->Details()) UpdateDetails(*kept->Details());
}

// An expired request keeps the busy sign, because it is not a final answer. Any other failure ends
// the loading: a profile already on screen stays, and without one the "unavailable" notice
// appears.
void FriendProfileUI::OnProfile(RequestStatus inStatus, const FriendProfileInfoServerInfo* inReply) {
    if (IsOk(inStatus, inReply) && inReply->Details())
        UpdateDetails(*inReply->Details());
    else if (inStatus != RequestStatus::eExpired)
        ShowLoading(false);
}

// Two facts decide what shows. Loading without a profile gives the busy sign alone, loading with
// one gives both, and a profile at rest gives the profile alone. Only with neither does
// "unavailable" appear.
void FriendProfileUI::ShowLoading(bool inLoading) {
    const ui::View view = GetView();
    const bool hasProfile = mFrinedsProfileData.has_value();
    view.Item("busy").SetVisible(inLoading);
    view.Item("profile").SetVisible(hasProfile);
    view.Item("tools").SetVisible(hasProfile);
    view.Item("chatPanel").SetVisible(hasProfile && !mFriendAccountDetials.AvoidInfiniteUI);
    view.Item("unavailable").SetVisible(!hasProfile && !inLoading);
}

void FriendProfileUI::UpdateDetails(const FriendProfileInfo& inProfile) {
    // Stored before anything else, since the Show methods read the member and not the parameter.
    // ShowLoading comes last and reveals the sections once they are filled.
    mFrinedsProfileData = inProfile;
    // Confirm does not raise Changed, so ShowLikes is called explicitly below, and it must come
    // after this line.
    mLike->Confirm(inProfile.IsAlreadyLiked());
    CheckForAddFriendButtonStatus();
    ShowIdentity();
    ShowFigures();
    ShowLikes();
    CreateFriendsGameList();
    ShowLoading(false);
}

void FriendProfileUI::ShowIdentity() {
    const FriendProfileInfo& profile = *mFrinedsProfileData;
    const ui::View view = GetView();
    mProfilePic.Load(profile.PicURL(), profile.PicHash());
    view.Label("playerName").SetText(ShownName(profile.Name()));
    view.Label("place").SetText(PlaceText(profile.City(), profile.State()));
    view.Item("pro").SetVisible(profile.ProVersionUser());
    view.Label("about").SetText(profile.About());
    view.Item("aboutPanel").SetVisible(!profile.About().empty());

    ui::Label& zodiac = view.Label("zodiac");
    // Without a date of birth the label is hidden and no sign is worked out from an empty text.
    zodiac.SetVisible(!profile.DOB().empty());
    if (zodiac.IsVisible()) zodiac.SetText(GetNameFromZodiacSigns(GetZodiacSign(profile.DOB())));
    view.Item("male").SetVisible(profile.Gender() == Gender::eMale);
    view.Item("female").SetVisible(profile.Gender() == Gender::eFemale);
}

void FriendProfileUI::ShowFigures() {
    const FriendProfileInfo& profile = *mFrinedsProfileData;
    const ui::View view = GetView();
    // Replaces any count that accepting or removing a friend has adjusted on screen.
    view.Label("friends").SetText(std::to_string(profile.TotalFriendsCount()));
    view.Label("cashWon").SetText("₹ " + FormatAmount(profile.CashWon()));
    view.Label("tournamentsPlayed").SetText(std::to_string(profile.GetTotalTournamentsPlayed()));
    view.Label("challengesPlayed").SetText(std::to_string(profile.GetTotalChallengesPlayed()));
}

void FriendProfileUI::ShowLikes() {
    // The stored total includes the viewer's own like if the profile says so. It is taken out and
    // the switch's current state is added instead: 10 likes including one's own make 9 of others,
    // so unliking shows 9 and liking again shows 10, not 11.
    const std::int64_t ofOthers = mFrinedsProfileData->Likes() - (mFrinedsProfileData->IsAlreadyLiked() ? 1 : 0);
    mFriendAccountDetials.IsLiked = mLike->IsLiked();
    GetView().Label("likes").SetText(std::to_string(ofOthers + (mFriendAccountDetials.IsLiked ? 1 : 0)));
    GetView().Item("like").SetSelected(mFriendAccountDetials.IsLiked);
}

void FriendProfileUI::CreateFriendsGameList() {
    // The list is rebuilt on each update, so the rows are released first, or the games would be
    // listed twice.
    mGameRows.HideAll();
    for (const GameInfo& game : ByTournamentsPlayed(mFrinedsProfileData->PlayerGames()))
        mGameRows.Next().Initialize(Host().GetGameDetails(game.Id()), game);
    for (const char* name : {"games", "seeAll"}) GetView().Item(name).SetVisible(mGameRows.Count() > 0);
    GetView().Item("noGames").SetVisible(mGameRows.Count() == 0);
}

void FriendProfileUI::CheckForAddFriendButtonStatus() {
    if (!mFrinedsProfileData) return;
    const ui::View view = GetView();
    const bool isFriend = mFrinedsProfileData->IsAlreadyFriend();
    view.Item("afterAccept").SetVisible(isFriend);
    view.Item("beforeAccept").SetVisible(!isFriend);
    if (isFriend) return;

    // The profile itself does not tell of pending requests, so the two lists that the friends
    // client holds are searched for this player's id.
    const auto isAmong = [this](const FriendsClient::Requests& requests) {
        return std::ranges::find(requests, AccountId(), &FriendsRequestsDetail::FriendId) != requests.end();
    };
    const bool sent = isAmong(SDK().Friends().AllFriendsRequestSend());
    const bool received = isAmong(SDK().Friends().AllFriendsRequestReceived());
    ui::Widget& add = view.Item("add");
    // The order of the cases matters. An official account never offers "add", whatever is pending,
    // though its own request can still be accepted. For others, a request already sent wins over
    // one received.
    if (mFrinedsProfileData->Official()) {
        add.SetInteractable(false);
        add.Hide();
        if (received) view.Item("accept").Show();
    } else if (sent) {
        add.SetInteractable(false);
        SetAddFriendButtonState(kRequestSentLook);
    } else if (received) {
        add.Hide();
        view.Item("accept").Show();
    } else {
        add.SetInteractable(true);
        SetAddFriendButtonState(kAddFriendLook);
    }
}

// Hides "accept" in each case, so a caller that wants it shown must show it afterwards. Look 0
// gives a button that can be tapped; look 1 shows the sent state and takes no taps. A higher index
// leaves the add button as it was.
void FriendProfileUI::SetAddFriendButtonState(int inIndex) {
    const ui::View view = GetView();
    view.Item("accept").Hide();
    if (inIndex > kRequestSentLook) return;
    ui::Widget& add = view.Item("add");
    add.Show();
    add.Set("sent", inIndex == kRequestSentLook);
    add.SetInteractable(inIndex == kAddFriendLook);
}

void FriendProfileUI::OnClickLikeButton() {
    PlayTap();
    // Raises Changed, so ShowLikes has already updated the number and the heart before the
    // animation starts.
    mLike->Toggle();
    ui::Widget& heart = GetView().Item("like");
    // On quick taps an earlier tween may still be running; it is stopped so that two do not pull
    // at the same scale.
    ui::KillTweens(heart);
    heart.SetScale(0.5f);
    ui::Scale(heart, 1, 0.5f).With(tween::Ease::OutBack);
}

void FriendProfileUI::OnClickChatButton() {
    // The chat is the screen this one was opened from, so going back reaches it without opening a
    // second one.
    if (mFromUI == UserinterfaceType::ePersonalChatUI) return OnBackButtonPressed();
    OpenChat(ChatPurpose::eChat);
}

void FriendProfileUI::OnClickBattleButton() {
    OpenChat(ChatPurpose::eBattle);
    Events().OnTapFriendProfileBattle();
}

void FriendProfileUI::OpenChat(ChatPurpose inPurpose) {
    PlayTap();
    const FriendProfileInfo& profile = *mFrinedsProfileData;
    // The name is passed on as stored, not in the form that ShownName gives the label.
    const ListedPlayer player{.mId = AccountId(),
                              .mPicHash = profile.PicHash(),
                              .mPicUrl = profile.PicURL(),
                              .mName = profile.Name(),
                              .mProVersionUser = profile.ProVersionUser()};
    OpenPersonalChat(player, inPurpose, "friend_profile", mOnline.IsOnline(),
                     profile.IsBlockedByYou() ? SDK().AccountId() : "");
}

void FriendProfileUI::OnClickProfilePic() {
    Sounds().PlaySFX(SDKAudioClipType::eDialogSlideIn);
    Host().DisplayUI(UserinterfaceType::eProfilePhotoViewer,
                     ProfilePhotoData{mFrinedsProfileData->PicURL(), mFrinedsProfileData->PicHash()});
}

void FriendProfileUI::OnClickSeeAll() {
    PlayTap();
    // Sorted by tournaments played, like the rows on the profile, while a tap on the games panel
    // passes the games in the order the profile holds them.
    Host().DisplayUI(UserinterfaceType::eFavouriteGamePanel, ByTournamentsPlayed(mFrinedsProfileData->PlayerGames()));
}

void FriendProfileUI::OnClcikFavGamesPanel() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eFavouriteGamePanel, mFrinedsProfileData->PlayerGames());
}

void FriendProfileUI::OnClickAdminPanelButton() {
    PlayTap();
    mAdminPanel->Initialize(AccountId(), *mFrinedsProfileData);
}

}  // namespace wb::platform
