/*
 * Asks the server for suggested players of one category and lays them out in rows of bubbles.
 * Opening the screen, choosing an option and pulling the list down all go through
 * InitializeScreen, which clears the rows, stores the category and sends the request.
 * DiscoverFriendsResponse then fills the rows or shows the empty notice. The stored index serves
 * the request, the bubbles and the next refresh alike.
 */
#include "platform/screens/social/friends/FriendZoneUI.h"

#include <array>

#include "engine/ui/Tweens.h"
#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/social/FriendsClient.h"
#include "platform/client/features/social/OnlineStatusClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

// Keys of localized texts: one for the option in the popup, one for the heading on the screen.
struct Category {
    const char* option;
    const char* header;
};

// In the order of `DiscoverFriendsType`.
constexpr std::array<Category, 4> kCategories{{{"nearby_players", "nearby_players_header"},
                                               {"top_players", "top_players_header"},
                                               {"random_players", "random_players_header"},
                                               {"frequent_players", "frequent_players_header"}}};
// An index into kCategories, not an enum value: Kind() adds 1, so index 2 is sent as 3.
constexpr int kRandomPlayers = 2;

// How far the list is pulled down, in canvas units.
constexpr float kPullToRefresh = 200;
constexpr float kPullForOpaqueIcon = 333;
// At the refresh distance of 200 the icon has made one full turn, 200 * 1.8 = 360 degrees, at an
// alpha of 200 / 333, about 0.6.
constexpr float kIconDegreesPerUnit = 1.8f;

}  // namespace

WB_REGISTER_COMPONENT(FriendZoneUI);

void FriendZoneUI::Bind(ui::View& view) {
    mScrollParent = view.ScrollView("players");
    mMainItems = ui::Rows<FriendZoneMainItem>(*mScrollParent);
    mRefreshIcon = view.Item("refresh");
    mLoadingPanel = view.Item("busy");
    mScrollParent->DragStarted.Add(this, [this] { mIsDragging = true; });
    mScrollParent->Moved.Add(this, &FriendZoneUI::OnDrag);
    mScrollParent->DragEnded.Add(this, &FriendZoneUI::OnEndDrag);
    view.Button("back").OnClick(this, &FriendZoneUI::OnClickClose);
    view.Button("kind").OnClick(this, &FriendZoneUI::OnClickOption);
}

void FriendZoneUI::Reset() {
    mMainItems.HideAll();
    GetView().Item("empty").Hide();
}

void FriendZoneUI::OnInitialize(UserinterfaceType, const Payload&) {
    InitializeScreen({kRandomPlayers}, false);
}

void FriendZoneUI::OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) {
    if (fromUI == UserinterfaceType::eOptionPopUp) InitializeScreen(inData.Or<OptionPopUpData>(), false);
    // Comes after the choice above, so that a request still under way keeps its spinner, whichever
    // overlay has closed.
    if (!SDK().Queue().IsUnderWay(ServerMessageType::eDiscoverFriends)) mLoadingPanel->Hide();
}

void FriendZoneUI::OnClickClose() {
    PlayBack();
    CloseWith();
}

void FriendZoneUI::OnClickOption() {
    PlayTap();
    // Must keep the order of kCategories, because the choice comes back as an index into it.
    std::vector<std::string> options;
    for (const Category& category : kCategories) options.push_back(GetLocalizedString(category.option));
    Host().DisplayUI(UserinterfaceType::eOptionPopUp, options);
}

void FriendZoneUI::InitializeScreen(OptionPopUpData inChoice, bool inIsRefresh) {
    const int index = inChoice.SelectedButtonIndex();
    mLoadingPanel->Show();
    // Leaves before anything is cleared, so a choice out of range keeps the players and the
    // category on show.
    if (index < 0 || index >= std::ssize(kCategories)) return mLoadingPanel->Hide();
    Reset();
    // Stored before the request, since Kind() reads it there.
    mCurrentCategoryIndex = index;
    GetView().Label("category").SetText(GetLocalizedString(kCategories[index].header));
    SDK().Friends().GetDiscoveredFriendsDetail(Kind(), inIsRefresh, WhileShown(&FriendZoneUI::DiscoverFriendsResponse));
}

void FriendZoneUI::DiscoverFriendsResponse(RequestStatus inStatus, const DiscoverFriendsDetailsServerInfo* inReply) {
    mLoadingPanel->Hide();
    // Cleared once more, so that if two answers arrive, the later one replaces the rows instead of
    // adding to them.
    mMainItems.HideAll();
    if (IsOk(inStatus, inReply) && !inReply->Friends().empty()) ShowPlayers(inReply->Friends());
    GetView().Item("empty").SetVisible(mMainItems.Count() == 0);
}

void FriendZoneUI::ShowPlayers(const std::vector<DiscoveredFriendsDetail>& inPlayers) {
    // First, so that one request covers what each bubble would ask.
    std::vector<std::string> ids;
    for (const DiscoveredFriendsDetail& player : inPlayers) ids.push_back(player.AccountId());
    SDK().OnlineStatus().CheckOnlineStatus(ids);

    // Rows of one and of two in turn: three players to two rows.
    auto next = inPlayers.begin();
    // Rounding down keeps `next` inside the list: five players give 10 / 3 = 3 rows, which take 1
    // + 2 + 1 = 4 of them, and the fifth gets no bubble.
    for (std::size_t row = 0; row < 2 * inPlayers.size() / 3; ++row) {
        FriendZoneMainItem& item = mMainItems.Next();
        // A row fills only its middle or its outer two places, so all three are hidden first.
        item.ResetItems();
        for (const int slot : row % 2 == 0 ? std::vector{1} : std::vector{0, 2}) item.Initialize(slot, *next++, Kind());
    }
    mScrollParent->ScrollToTop();
}

void FriendZoneUI::OnDrag() {
    // The offset is negative while the list is pulled past its top; turned round, a pull is
    // positive and ordinary scrolling is not.
    const float pull = -mScrollParent->Scrolled().y;
    if (!mIsDragging || pull <= 0) return;
    mRefreshIcon->SetAlpha(Clamp01(pull / kPullForOpaqueIcon));
    mRefreshIcon->Owner().SetLocalEuler({0, 0, -pull * kIconDegreesPerUnit});
}

void FriendZoneUI::OnEndDrag() {
    mIsDragging = false;
    if (-mScrollParent->Scrolled().y >= kPullToRefresh)
        CallLater("Refresh", 0.2f, WhileShown([this] { InitializeScreen({mCurrentCategoryIndex}, true); }));
    ui::Fade(*mRefreshIcon, 0, 0.5f);
}

}  // namespace wb::platform
