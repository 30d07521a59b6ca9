/*
 * Converts between server seconds, local time and stored ticks, and keeps a running estimate of
 * the server's time. A successful reply with a time stamp sets the clock, and `UpdateTime` then
 * moves it on by the frames' durations. Until a first time is set, `mUpdateTime` keeps it at the
 * zero date.
 */
#include "platform/client/core/ServerClock.h"

#include "engine/core/Time.h"
#include "platform/client/VelquinRallSDKManager.h"
#include "platform/client/core/request/RequestQueue.h"

namespace wb::platform {
namespace {

constexpr std::int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;

// Asked anew at each conversion, so a change of time zone while running takes effect. With an
// offset of +5:30, Unix second 0 becomes 05:30 on 1 January 1970.
TimeSpan UtcOffset() {
    return TimeSpan::FromSeconds(static_cast<double>(Time::UtcOffset().count()));
}

}  // namespace

DateTime LocalTime(std::int64_t inUnixSeconds) {
    return DateTime::FromUnixSeconds(static_cast<double>(inUnixSeconds), UtcOffset());
}

std::int64_t UnixSeconds(DateTime inLocalTime) {
    return inLocalTime.ToUnixSeconds(UtcOffset());
}

DateTime DeviceTime() {
    return DateTime::FromUnixSeconds(std::chrono::duration<double>(Time::WallClock().time_since_epoch()).count(),
                                     UtcOffset());
}

// One second after the zero date is 1000 ms, times 10,000 gives 10,000,000 ticks.
std::int64_t ToTicks(DateTime inTime) {
    return (inTime - DateTime()).TotalMilliseconds() * kTicksPerMillisecond;
}

// The integer division drops what is below a millisecond: 25,000 ticks become 2 ms.
DateTime FromTicks(std::int64_t inTicks) {
    return DateTime() + TimeSpan::FromMilliseconds(static_cast<double>(inTicks / kTicksPerMillisecond));
}

ServerClock::ServerClock(VelquinRallSDKManager& inManager) {
    inManager.Queue().BeforeCallback(ReplyStage::eServerClock).Add(this, &ServerClock::UpdateServerTime);
}

void ServerClock::UpdateServerTime(const ClientRequest& inRequest) {
    const auto* reply = inRequest.ReplyAs<IServerTime>();
    if (!reply || inRequest.StatusCode() != ServerStatusCode::eOk) return;
    // The request's duration is added to the stamp: a stamp of 1000 with 0.4 seconds taken sets
    // the clock to 1000.4.
    mCurrentTime = LocalTime(reply->ServerTimeStamp()).AddSeconds(inRequest.TimeTaken());
    mUpdateTime = true;
    // Time gathered before this reply belongs to the old reading and would otherwise be added to
    // the new one.
    mTotalSecondElapsed = 0;
}

void ServerClock::SetDuringMaintenance(DateTime inServerTime) {
    if (inServerTime == DateTime()) return;
    mCurrentTime = inServerTime;
    mUpdateTime = true;
}

void ServerClock::UpdateTime(float inUnscaledSeconds) {
    if (!mUpdateTime) return;
    // Every frame counts, the one that steps the clock too, or it would fall behind by a frame each second.
    mTotalSecondElapsed += inUnscaledSeconds;
    if (mTotalSecondElapsed < 1) return;
    // Adds the whole sum and not just one second: 0.99 and a frame of 0.02 step the clock by 1.01.
    mCurrentTime = mCurrentTime.AddSeconds(mTotalSecondElapsed);
    mTotalSecondElapsed = 0;
}

}  // namespace wb::platform
