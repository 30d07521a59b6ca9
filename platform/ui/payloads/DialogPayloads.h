#pragma once

#include <string>

#include "engine/text/DateTime.h"
#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

/// What the session-expired dialog closes with.
struct SessionExpiredResult {
    bool mSessionRefreshed = false;

    bool SessionRefreshed() const { return mSessionRefreshed; }
};

struct MaintenanceUIData {
    bool mIsUnderMaintance = false;
    DateTime mBackOn;  // the zero date when none was announced

    bool IsUnderMaintenance() const { return mIsUnderMaintance; }
    DateTime ServerBackOn() const { return mBackOn; }
};

struct BanUIData {
    TimeSpan mRemainingTime;
    platform::BanType mBanType{};

    TimeSpan RemainingTime() const { return mRemainingTime; }
    platform::BanType BanType() const { return mBanType; }
};

}  // namespace wb::platform
