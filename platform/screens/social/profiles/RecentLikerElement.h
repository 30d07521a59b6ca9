#pragma once

#include <memory>

#include "platform/client/features/social/PlayerRecords.h"
#include "platform/screens/social/lists/PlayerRow.h"
#include "platform/screens/social/profiles/LikeSwitch.h"

namespace wb::platform {

/// Someone who likes the player, with the button that likes them back.
class RecentLikerElement : public PlayerRow {
public:
    void Initialize(const Likers& inLiker);

    /// Its page has not come yet.
    void ShowWaiting();

    /// For when a dialog has closed: a request that a ban forbids never calls back.
    void DropAbandoned() {
        if (mLikeSwitch) mLikeSwitch->DropAbandoned();
    }

private:
    void Bind(ui::View& view) override;
    void OnClickProfilePic() override;
    void OnClickLikeButton();
    void FollowLike(LikeSwitch* inLike);
    void ShowLike();

    std::unique_ptr<LikeSwitch> mLikeSwitch;
    Handle<LikeSwitch> mLike;
    Handle<ui::Button> mLikeButton;
};

}  // namespace wb::platform
