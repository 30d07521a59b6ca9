/*
 * Runs the social tab, whose sub-tabs share one skeleton and one content area. OnClickTab is the
 * centre of it: taps, the display of the tab, an answered contacts permission and some closing
 * overlays lead there, and it stores the choice in mSelectedTab so that the same sub-tab can be
 * reopened later. Request rows are rebuilt from whole lists, and their badge follows the rows not
 * yet answered. The global chat badge is filled separately by an asynchronous count.
 */
#include "platform/screens/menu/MainMenuSocial.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/client/core/config/UserPreference.h"
#include "platform/client/features/social/ChatClient.h"
#include "platform/client/features/social/FriendsClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

constexpr float kOtherTabAlpha = 0.5f;  // the captions of the sub-tabs not chosen

}  // namespace

// Fills the handles that the other methods use without checking them, so it has to run before any
// of them.
void MainMenuSocial::Bind(ui::View& view) {
    using enum SocialTabType;
    mTabs.Bind(view, {{eContacts, "contacts"}, {eFriends, "friends"}, {eChats, "chats"}, {eRequests, "requests"}}, this,
               &MainMenuSocial::OnTapTab);
    mTabs.Show(mSelectedTab);
    mLoadingPanel = view.Item("skeleton");
    mContentToShow = view.Item("pages");

    mPanelContacts = view.Attach<ContactsPanel>("contactsPage", UserinterfaceType::eMainMenu, "social_screen");
    // The contacts panel drives the skeleton of the whole tab through this event, not one of its
    // own.
    mPanelContacts->OnLoading.Add(this, &MainMenuSocial::ShowLoading);
    // Goes through OnClickTab, not OnTapTab, so the contacts are checked again without a tap
    // sound.
    mPanelContacts->OnPermissionAnswered.Add(this, [this] { OnClickTab(SocialTabType::eContacts); });
    mPanelFriends = view.Attach<FriendsPanel>("friendsPage");
    mFriendRequestCells = ui::Rows<FriendRequestScrollItem>(view.Item("requests"));
    mEmptyRequestsText = view.Item("noRequests");
    mNewRequestCount = view.Label("newRequests");

    mNewGlobalChatCount = view.Label("chatRoom/unread");
    view.Button("chatRoom").OnClick(this, &MainMenuSocial::OnClickChatRoom);
    view.Button("friendZone").OnClick(this, &MainMenuSocial::OnClickDostiZone);
    view.Button("referAndEarn").OnClick(this, &MainMenuSocial::OnClickReferAndEarn);
}

void MainMenuSocial::OnPreDisplay() {
    // A volume given through SetVolumeSFX therefore lasts only until the tab is next prepared for
    // display.
    mVolumeSFX = 0.5f;
    // The skeleton stays up until OnDisplay reopens the selected sub-tab, which takes it down.
    ShowLoading(true);
    mNewGlobalChatCount->Hide();
    // For a player with a chat ban no count is requested, and the badge stays hidden as the line
    // above left it.
    if (!IsChatBan(Host().UserWalletInfo().BanType())) CountGlobalMessages();
}

void MainMenuSocial::OnDisplay() {
    OnClickTab(mSelectedTab);
    Host().UpdateSocialInfos();
}

void MainMenuSocial::CountGlobalMessages() {
    const std::string room = "global";
    SDK().Chat().GetNewMessagesCountForTournament(
        room, ChatRoomType::eGlobalChatRoom, 1, 1, SDK().CurrentUserPreference().GetLastSeenChatForRoomID(room),
        {this, [this](RequestStatus status, const ChatMessagesServerInfo* reply) {
             // A failure, a missing reply and a count of zero all end here and leave the badge
             // hidden.
             if (status != RequestStatus::eSuccess || !reply || reply->Count() == 0) return;
             // Counts are exact up to 999; 1000 and above read 1k+, which keeps the badge short.
             mNewGlobalChatCount->SetText(reply->Count() >= 1000 ? "1k+" : std::to_string(reply->Count()));
             mNewGlobalChatCount->Show();
         }});
}

// Exactly one of the skeleton and the pages is visible after each call.
void MainMenuSocial::ShowLoading(bool isShow) {
    mLoadingPanel->SetVisible(isShow);
    mContentToShow->SetVisible(!isShow);
}

// The sound comes first and does not depend on the switch, so it plays even when OnClickTab
// returns early.
void MainMenuSocial::OnTapTab(SocialTabType inTabType) {
    OnClickTabSFX();
    OnClickTab(inTabType);
}

void MainMenuSocial::OnClickTabSFX() {
    Sounds().PlaySFX(SDKAudioClipType::eButtonTap, 0, false, mVolumeSFX);
}

void MainMenuSocial::OnClickTab(SocialTabType inTabType) {
    if (Stack().CurrentUserInterfaceType() != UserinterfaceType::eMainMenu) return;
    // UnRegisterEvent removes this same pair of object and method; the two must be changed
    // together.
    Host().OnAllFriendsRequestsUpdate.Add(this, &MainMenuSocial::UpdateFriendRequests);
    mSelectedTab = inTabType;
    mTabs.Show(inTabType);
    for (const auto& [type, label] : {std::pair{SocialTabType::eContacts, "contactsLabel"},
                                      {SocialTabType::eFriends, "friendsLabel"},
                                      {SocialTabType::eChats, "chatsLabel"},
                                      {SocialTabType::eRequests, "requestsLabel"}}) {
        GetView().Item(label).SetAlpha(type == inTabType ? 1 : kOtherTabAlpha);
    }
    GetView().Item("contactsDesc").SetVisible(inTabType == SocialTabType::eContacts);
    GetView().Item("friendsDesc").SetVisible(inTabType == SocialTabType::eFriends);
    // Has to precede the branches below: CheckContacts may raise the skeleton again through
    // OnLoading, and a later call here would take it down too early.
    ShowLoading(false);

    if (inTabType == SocialTabType::eContacts) {
        Events().OnTapContactTab();
        mPanelContacts->CheckContacts();
    } else if (inTabType == SocialTabType::eFriends) {
        Host().GetUsersSocialDetails({});
        mPanelFriends->Refill();
        Events().OnTapFriendsTab();
    } else if (inTabType == SocialTabType::eRequests) {
        Host().GetUsersSocialDetails({});
        // Shows the requests already held without waiting for an answer; a later
        // OnAllFriendsRequestsUpdate rebuilds the rows. The empty first argument is the list of
        // sent requests, which the method ignores.
        UpdateFriendRequests({}, SDK().Friends().AllFriendsRequestReceived());
        Events().OnTapRequestTab();
    }
}

void MainMenuSocial::OverlayUIClosed(UserinterfaceType fromUI, const Payload&) {
    // Read before the branches below, since what they start could change the skeleton.
    const bool isLoading = mLoadingPanel->IsVisible();
    if (fromUI == UserinterfaceType::eGlobalChatUI) mNewGlobalChatCount->Hide();

    if (fromUI == UserinterfaceType::eFriendsProfile) {
        if (mSelectedTab == SocialTabType::eFriends) mPanelFriends->Refill();
    } else if (fromUI != UserinterfaceType::eGlobalChatUI && mSelectedTab == SocialTabType::eContacts) {
        // Returns early because the check takes the place of reopening the sub-tab.
        return mPanelContacts->CheckContacts(/*inAgain*/ true);
    }
    // What it was loading for has been dropped under that screen.
    if (isLoading) OnClickTab(mSelectedTab);
}

void MainMenuSocial::UpdateFriendRequests(const Requests&, const Requests& requestsReceived) {
    mFriendRequestCells.HideAll();
    // Walks the list backwards: requests A, B, C appear as C, B, A.
    for (const FriendsRequestsDetail& request : requestsReceived | std::views::reverse)
        mFriendRequestCells.Next().Initialize(request, this);
    mEmptyRequestsText->SetVisible(requestsReceived.empty());
    // With none, the badge goes and its text is left as it was.
    if (requestsReceived.empty()) return mNewRequestCount->Hide();
    ShowRequestCount(mFriendRequestCells.Count());
}

// Shown again after a failed answer, the badge keeps the count it had.
void MainMenuSocial::ShowNewRequestObject(bool show) {
    if (show) return mNewRequestCount->Show();
    // Counts the rows whose buttons have not been tapped. With three requests and one answered the
    // badge reads 2, and after the last answer the count is 0 and the badge hides.
    const auto isUnanswered = [](const FriendRequestScrollItem* row) { return !row->ButtonTapped(); };
    ShowRequestCount(
        static_cast<int>(std::count_if(mFriendRequestCells.begin(), mFriendRequestCells.end(), isUnanswered)));
}

void MainMenuSocial::ShowRequestCount(int inCount) {
    mNewRequestCount->SetText(std::to_string(inCount));
    mNewRequestCount->SetVisible(inCount > 0);
}

void MainMenuSocial::UnRegisterEvent() {
    Host().OnAllFriendsRequestsUpdate.Remove(this, &MainMenuSocial::UpdateFriendRequests);
}

void MainMenuSocial::OnClickReferAndEarn() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eReferAndEarnUI);
}

void MainMenuSocial::OnClickDostiZone() {
    PlayTap();
    Host().DisplayUI(UserinterfaceType::eFriendZoneUI);
    Events().OnTapDostiZone();
}

// Straight on the stack: this opening is neither counted nor reported as a display.
void MainMenuSocial::OnClickChatRoom() {
    PlayTap();
    Events().OnTapGlobalChatRoom();
    Stack().DisplayUI(UserinterfaceType::eGlobalChatUI);
}

}  // namespace wb::platform
