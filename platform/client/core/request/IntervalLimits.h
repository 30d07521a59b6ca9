#pragma once

#include <cstdint>
#include <map>

#include "platform/client/core/ClientFamily.h"

namespace wb::platform {

/// Keeps kinds of request from being sent more often than their interval allows. No kind has one unless it is given
/// one here. The calls are logged in the user preferences, on the server's clock.
class IntervalLimits : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

    void SetIntervalTimeForAPI(ServerMessageType inKind, std::int64_t inSeconds) {
        mIntervalAPIsList[inKind] = inSeconds;
    }
    bool IsIntervalAPI(ServerMessageType inKind) const { return mIntervalAPIsList.contains(inKind); }
    /// Seconds; 0 for a kind without a limit.
    std::int64_t GetIntervalTimeForAPI(ServerMessageType inKind) const {
        const auto found = mIntervalAPIsList.find(inKind);
        return found == mIntervalAPIsList.end() ? 0 : found->second;
    }
    bool CanAllowThisIntervalAPICall(ServerMessageType inKind) const;
    void UpdateCallTimeForAPI(ServerMessageType inKind, std::int64_t inTicks);

private:
    std::map<ServerMessageType, std::int64_t> mIntervalAPIsList;  // seconds
};

}  // namespace wb::platform
