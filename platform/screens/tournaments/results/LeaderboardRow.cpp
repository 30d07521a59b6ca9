/*
 * Fills the part of a leaderboard row that shows a player, and opens that player's profile from
 * the picture. ShowPlayer keeps its own copy of the element, which later taps and the picture
 * check read, so the caller's object need not outlive the call.
 */
#include "platform/screens/tournaments/results/LeaderboardRow.h"

#include "platform/ui/Screen.h"
#include "platform/ui/payloads/SocialPayloads.h"

namespace wb::platform {

void LeaderboardRow::Bind(ui::View& view) {
    mProfilePic.Bind(view.Image("picture"), &view.Item("pictureLoading"), RemotePicture::Waiting::eHidden);
    view.Button("profile").OnClick(this, &LeaderboardRow::OnClickProfilePic);
}

void LeaderboardRow::ShowPlayer(const LeaderboardElement* inElement, bool inIsMe) {
    mElement = inElement ? std::optional(*inElement) : std::nullopt;
    const ui::View view = GetView();
    view.Root().Set("own", inIsMe);
    // The own row reads "you" even without an element; the dashes are for a row that has neither.
    view.Label("name").SetText(inIsMe      ? GetLocalizedString("you")
                               : inElement ? ShownName(inElement->PlayerName())
                                           : "---");
    view.Label("score").SetText(std::to_string(inElement ? inElement->Score() : 0));
    view.Item("pro").SetVisible(inElement && inElement->ProVersionUser());
    if (inElement) {
        mProfilePic.Load(inElement->ProfilePicUrl(), inElement->ProfilePicHash());
    } else {
        mProfilePic.Show();
    }
}

bool LeaderboardRow::IsPictureMissing() const {
    // A player without a picture address misses nothing, and a picture still loading is not
    // missing yet.
    return mElement && !mElement->ProfilePicUrl().empty() && !mProfilePic.IsLoading() && !mProfilePic.Current();
}

// The picture plays no sound of its own: only a row that opens a profile answers a tap, with that screen.
void LeaderboardRow::OnClickProfilePic() {
    if (!mElement || mElement->PlayerAccountId().empty() || mElement->PlayerAccountId() == SDK().AccountId()) return;
    Host().DisplayUI(UserinterfaceType::eFriendsProfile, FriendsAccountDetails{mElement->PlayerAccountId()});
}

}  // namespace wb::platform
