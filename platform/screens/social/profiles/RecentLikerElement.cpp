#include "platform/screens/social/profiles/RecentLikerElement.h"

#include "platform/screens/common/PlayerLinks.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void RecentLikerElement::Bind(ui::View& view) {
    PlayerRow::Bind(view);
    mLikeButton = view.Button("like").OnClick(this, &RecentLikerElement::OnClickLikeButton);
}

void RecentLikerElement::Initialize(const Likers& inLiker, LikeSwitch& inLike) {
    ShowPlayer({.mId = inLiker.AccountId(),
                .mPicHash = inLiker.PicHash(),
                .mPicUrl = inLiker.PicURL(),
                .mName = inLiker.Name(),
                .mProVersionUser = inLiker.IsPro()},
               RemotePicture::Cache::eKept);
    const std::string place = PlaceText(inLiker.City(), inLiker.StateInfo());
    GetView().Label("detail").SetText(place);
    GetView().Label("detail").SetVisible(!place.empty());
    FollowLike(&inLike);
}

void RecentLikerElement::ShowWaiting() {
    ShowPlayer({});
    GetView().Item("detail").Hide();
    FollowLike(nullptr);
}

void RecentLikerElement::FollowLike(LikeSwitch* inLike) {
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
    mLike->Toggle();
}

void RecentLikerElement::OnClickProfilePic() {
    PlayTap();
    OpenPlayerProfile(Player());
}

}  // namespace wb::platform
