#pragma once

#include "platform/client/features/social/PlayerRecords.h"
#include "platform/screens/social/lists/PlayerRow.h"
#include "platform/screens/social/profiles/LikeSwitch.h"

namespace wb::platform {

/// Someone who likes the player, with the button that likes them back.
class RecentLikerElement : public PlayerRow {
public:
    void Initialize(const Likers& inLiker, LikeSwitch& inLike);

    /// Its page has not come yet.
    void ShowWaiting();

private:
    void Bind(ui::View& view) override;
    void OnClickProfilePic() override;
    void OnClickLikeButton();
    void FollowLike(LikeSwitch* inLike);
    void ShowLike();

    Handle<LikeSwitch> mLike;
    Handle<ui::Button> mLikeButton;
};

}  // namespace wb::platform
