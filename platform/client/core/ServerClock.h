#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/text/DateTime.h"

namespace wb::platform {

class ClientRequest;
class VelquinRallSDKManager;

/// The platform's times are local times. These convert from and to the server's Unix seconds.
DateTime LocalTime(std::int64_t inUnixSeconds);
std::int64_t UnixSeconds(DateTime inLocalTime);

/// The device's own clock, which the player can set. Never compare a deadline with it.
DateTime DeviceTime();

/// Stored times count ticks of 100 ns from the zero date.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
std::int64_t ToTicks(DateTime inTime);
DateTime FromTicks(std::int64_t inTicks);

/// The server's time: set by the replies that carry it, and run on between them in steps of about a second.
class ServerClock : public Tracked {
public:
    explicit ServerClock(VelquinRallSDKManager& inManager);

    /// The zero date until the server has told its time.
    DateTime CurrentTime() const { return mCurrentTime; }

    void UpdateTime(float inUnscaledSeconds);
    /// Ignores the zero date.
    void SetDuringMaintenance(DateTime inServerTime);

private:
    void UpdateServerTime(const ClientRequest& inRequest);

    DateTime mCurrentTime;
    bool mUpdateTime = false;
    float mTotalSecondElapsed = 0;  // since the last step
};

}  // namespace wb::platform
