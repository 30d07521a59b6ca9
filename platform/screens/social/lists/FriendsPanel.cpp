/*
 * Shows the friends in a recycling list, whose total and empty look follow each count that the
 * handler raises.
 */
#include "platform/screens/social/lists/FriendsPanel.h"

#include "platform/screens/social/lists/PlayerRows.h"

namespace wb::platform {

void FriendsPanel::Bind(ui::View& view) {
    mLoopScrollFriends = view.List("list").SetCell<FriendScrollItem>();
    mSocialFriendsHandler.OnTotalMessageCountChange.Add(this, &FriendsPanel::OnTotalFriendsCountChange);
}

void FriendsPanel::Refill() {
    // Raises the count at once, so the total and the empty look are set before the list refills.
    mSocialFriendsHandler.Initialize();
    mLoopScrollFriends->Refill(&mSocialFriendsHandler);
}

void FriendsPanel::OnTotalFriendsCountChange(std::int64_t inCount) {
    mLoopScrollFriends->SetTotalCount(static_cast<int>(inCount));
    GetView().Item("empty").SetVisible(inCount <= 0);
}

}  // namespace wb::platform
