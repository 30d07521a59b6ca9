/*
 * Fills a list row with a liker's picture, name and place, and keeps its like button in step with
 * a LikeSwitch. Initialize creates the row's own switch and hands it to FollowLike, which
 * subscribes ShowLike to its Changed event. A click goes to the switch, and ShowLike redraws the
 * button from the switch's state. ShowWaiting blanks the row and detaches it from the switch until
 * its data arrives.
 */
#include "platform/screens/social/profiles/RecentLikerElement.h"

#include "platform/screens/common/PlayerLinks.h"
#include "platform/ui/Screen.h"

namespace wb::platform {
namespace {

bool IsEmptyText(const std::optional<std::string>& inText) {
    return inText && inText->empty();
}

// A missing value is not an empty one: a state without a city reads ", Goa". Nothing when both are empty.
std::optional<std::string> LikerPlace(const Likers& inLiker) {
    // Missing and empty both become an empty text here, so the checks below ask the record again
    // to tell them apart.
    const std::string city = inLiker.City().value_or(""), state = inLiker.StateInfo().value_or("");
    if (IsEmptyText(inLiker.City()) && IsEmptyText(inLiker.StateInfo())) return std::nullopt;
    if (IsEmptyText(inLiker.City())) return state;
    if (IsEmptyText(inLiker.StateInfo())) return city;
    return city + ", " + state;
}

}  // namespace

void RecentLikerElement::Bind(ui::View& view) {
    PlayerRow::Bind(view);
    mLikeButton = view.Button("like").OnClick(this, &RecentLikerElement::OnClickLikeButton);
}

void RecentLikerElement::Initialize(const Likers& inLiker) {
    ShowPlayer({.mId = inLiker.AccountId(),
                .mPicHash = inLiker.PicHash(),
                .mPicUrl = inLiker.PicURL(),
                .mName = inLiker.Name(),
                .mProVersionUser = inLiker.IsPro()},
               RemotePicture::Cache::eKept);
    const std::optional<std::string> place = LikerPlace(inLiker);
    GetView().Label("detail").SetText(place.value_or(""));
    GetView().Label("detail").SetVisible(place.has_value());
    // The row's own: shown again, it tells what the server last said.
    mLikeSwitch = std::make_unique<LikeSwitch>(inLiker.AccountId());
    // Set before FollowLike subscribes, so the ShowLike at its end draws the server's value.
    mLikeSwitch->Confirm(inLiker.Liked());
    FollowLike(mLikeSwitch.get());
}

void RecentLikerElement::ShowWaiting() {
    ShowPlayer({});
    GetView().Item("detail").Hide();
    FollowLike(nullptr);
}

void RecentLikerElement::FollowLike(LikeSwitch* inLike) {
    // After ShowWaiting the earlier switch lives on in mLikeSwitch. Were it still subscribed, a
    // late change would run ShowLike with no mLike to read.
    if (mLike) mLike->Changed.Remove(this, &RecentLikerElement::ShowLike);
    mLike = inLike;
    mLikeButton->SetVisible(inLike != nullptr);
    GetView().Item("waiting").SetVisible(!inLike);
    if (!inLike) return;
    inLike->Changed.Add(this, &RecentLikerElement::ShowLike);
    ShowLike();
}

void RecentLikerElement::ShowLike() {
    mLikeButton->SetSelected(mLike->IsLiked());
    mLikeButton->SetText(GetLocalizedString(mLike->IsLiked() ? "liked" : "like"));
}

void RecentLikerElement::OnClickLikeButton() {
    PlayTap();
    // The button is visible only while a switch is followed, so mLike is set here.
    mLike->Toggle();
}

void RecentLikerElement::OnClickProfilePic() {
    PlayTap();
    OpenPlayerProfile(Player());
}

}  // namespace wb::platform
