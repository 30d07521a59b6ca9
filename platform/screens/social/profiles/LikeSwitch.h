#pragma once

#include <string>

#include "engine/core/Event.h"

namespace wb::platform {

/// Whether the player likes one other player. A tap shows at once, and is taken back if the server does not follow.
class LikeSwitch : public Tracked {
public:
    explicit LikeSwitch(std::string inAccountId) : mAccountId(std::move(inAccountId)) {}

    bool IsLiked() const { return mUnanswered > 0 ? mIsWanted : mIsConfirmed; }

    /// What the server says.
    void Confirm(bool inIsLiked) { mIsConfirmed = inIsLiked; }
    void Toggle();

    /// For when a dialog has closed: a request that a ban forbids never calls back.
    void DropAbandoned();

    Event<> Changed;

private:
    void OnAnswered(bool inIsLiked, bool inSucceeded);

    std::string mAccountId;
    bool mIsConfirmed = false;
    bool mIsWanted = false;
    int mUnanswered = 0;
};

}  // namespace wb::platform
