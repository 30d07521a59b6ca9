#pragma once

#include <optional>

#include "engine/ui/View.h"
#include "platform/client/features/tournaments/LeaderboardRecords.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::platform {

/// What the rows of the small and the whole leaderboard share: the player's name, score and picture, and the
/// picture's way to their profile.
class LeaderboardRow : public ui::Controller {
protected:
    void Bind(ui::View& view) override;

    /// Null shows nobody.
    void ShowPlayer(const LeaderboardElement* inElement, bool inIsMe);

    /// The player has a picture, and it is neither shown nor on its way.
    bool IsPictureMissing() const;

    std::optional<LeaderboardElement> mElement;

private:
    void OnClickProfilePic();

    RemotePicture mProfilePic;
};

}  // namespace wb::platform
