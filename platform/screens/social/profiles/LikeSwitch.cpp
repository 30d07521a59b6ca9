/*
 * Sends a like or unlike for each tap, shows the wanted state while replies are pending and falls
 * back to the last confirmed state once none is left.
 */
#include "platform/screens/social/profiles/LikeSwitch.h"

#include <algorithm>

#include "platform/client/core/request/RequestQueue.h"
#include "platform/client/features/social/PlayersClient.h"
#include "platform/ui/Screen.h"

namespace wb::platform {

void LikeSwitch::Toggle() {
    mIsWanted = !IsLiked();
    ++mUnanswered;
    Changed.Raise();

    // The id and the direction are copied, so the like event needs nothing from the switch; only
    // the answer goes through Guard.
    const auto onReply = [id = mAccountId, liked = mIsWanted, answer = Guard(this, &LikeSwitch::OnAnswered)](
                             RequestStatus status, const ServerBasicData* reply) {
        if (status == RequestStatus::eExpired) return;  // it is sent again
        if (liked && IsOk(status, reply)) Events().OnLikeProfile(SDK().AccountId(), id);
        answer(liked, IsOk(status, reply));
    };
    if (mIsWanted)
        SDK().Players().LikeFriend(mAccountId, onReply);
    else
        SDK().Players().UnlikeFriend(mAccountId, onReply);
}

void LikeSwitch::OnAnswered(bool inIsLiked, bool inSucceeded) {
    // A reply can still come after DropAbandoned has reset the count, which must not fall below 0.
    mUnanswered = std::max(mUnanswered - 1, 0);
    if (inSucceeded) mIsConfirmed = inIsLiked;
    Changed.Raise();
}

void LikeSwitch::DropAbandoned() {
    if (mUnanswered == 0 || SDK().Queue().IsUnderWay(ServerMessageType::eLikeUnlikeFriend)) return;
    mUnanswered = 0;
    Changed.Raise();
}

}  // namespace wb::platform
