/*
 * Fills rows of up to three player bubbles and keeps a ring pulsing round each. A row passes a
 * player to the bubble in the given slot, which restarts its ring, shows itself and lays out the
 * details that suit the kind of suggestion. ResetItems has to run before a row's slots are filled,
 * or bubbles from an earlier use would stay visible.
 */
#include "platform/screens/social/friends/FriendZoneItems.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/Tweens.h"
#include "platform/screens/common/PlayerLinks.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void FriendZoneSubItem::Bind(ui::View& view) {
    PlayerRow::Bind(view);
    mOuterCircleBG = view.Item("ring");
}

void FriendZoneSubItem::Initialize(const DiscoveredFriendsDetail& inPlayer, DiscoverFriendsType inKind) {
    // Each starts in its own time, so that they do not pulse together; once stopped, a ring waits for the next player.
    ui::KillTweens(*mOuterCircleBG);
    // Set first, so that each pulse runs between 1.1 and 1 wherever an earlier one stopped.
    mOuterCircleBG->SetScale(1.1f);
    ui::Scale(*mOuterCircleBG, 1, 2)
        .After(Random::Shared().Float(0, 4))
        .Loops(tween::kForever, tween::Looping::BackAndForth);

    RootWidget().Show();
    ShowPlayer(inPlayer);

    const ui::View view = GetView();
    const bool isTop = inKind == DiscoverFriendsType::eTopPlayer;
    const bool isFrequent = inKind == DiscoverFriendsType::eFrequent;
    view.Root().Set("winner", isTop);
    view.Label("detail").SetVisible(!isFrequent);
    // Other kinds get city and state, as "Austin, Texas", or the state alone when the city is
    // empty.
    view.Label("detail").SetText(isTop ? FormatLocalized("t_cash_won", inPlayer.TotalCashWon())
                                       : (inPlayer.City().empty() ? "" : inPlayer.City() + ", ") + inPlayer.State());
    view.Item("played").SetVisible(isFrequent);
    view.Label("playedCount").SetText(std::to_string(inPlayer.TournamentsPlayed()));
}

void FriendZoneSubItem::OnDisabled() {
    // The handle is empty until Bind has run.
    if (mOuterCircleBG) ui::KillTweens(*mOuterCircleBG);
}

void FriendZoneSubItem::OnClickProfilePic() {
    // A player without an account id, or the user's own bubble, gives no sound, event or profile.
    if (Player().AccountId().empty() || Player().AccountId() == SDK().AccountId()) return;
    PlayTap();
    Events().OnTapProfilePicInDiscoverFriends();
    OpenPlayerProfile(Player());
}

void FriendZoneMainItem::Bind(ui::View& view) {
    mSubItems = {view.Attach<FriendZoneSubItem>("left"), view.Attach<FriendZoneSubItem>("middle"),
                 view.Attach<FriendZoneSubItem>("right")};
}

void FriendZoneMainItem::Initialize(int inSlot, const DiscoveredFriendsDetail& inPlayer, DiscoverFriendsType inKind) {
    // A slot out of range lands on the nearest end: -1 becomes 0 and 5 becomes 2.
    mSubItems[std::clamp(inSlot, 0, 2)]->Initialize(inPlayer, inKind);
}

void FriendZoneMainItem::ResetItems() {
    for (FriendZoneSubItem* item : mSubItems) item->DisableItem();
}

}  // namespace wb::platform
