/*
 * Decides whether a limited kind of request may go out again, and logs its calls.
 */
#include "platform/client/core/request/IntervalLimits.h"

#include "platform/client/core/ServerClock.h"
#include "platform/client/core/config/UserPreference.h"

namespace wb::platform {

bool IntervalLimits::CanAllowThisIntervalAPICall(ServerMessageType inKind) const {
    if (!IsIntervalAPI(inKind)) return true;
    const std::int64_t lastCall = mManager.CurrentUserPreference().GetLastAPICallIntervalTicks(inKind);
    // With a limit of 60 seconds, a call 59.9 seconds after the last is refused and one at 60 is
    // allowed.
    return lastCall <= 0 ||
           (ToTicks(mManager.CurrentTime()) - lastCall) / kTicksPerSecond >= GetIntervalTimeForAPI(inKind);
}

void IntervalLimits::UpdateCallTimeForAPI(ServerMessageType inKind, std::int64_t inTicks) {
    if (IsIntervalAPI(inKind)) mManager.CurrentUserPreference().UpdateCallTimeForAPI(inKind, inTicks);
}

}  // namespace wb::platform
