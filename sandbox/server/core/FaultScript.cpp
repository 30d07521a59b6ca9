/*
 * Keeps a list of scripted faults, hands them out as requests come in, and lets a request sit out
 * its fault's delay. Take stamps each strike with the current round, so a Clear that falls between
 * Take and Wait still ends the wait at once.
 */
#include "sandbox/server/core/FaultScript.h"

namespace wb::sandbox {

void FaultScript::Add(Fault fault, FaultTarget target) {
    const std::scoped_lock lock(mMutex);
    if (target.times > 0) mEntries.push_back({std::move(fault), target});
}

void FaultScript::Clear() {
    const std::scoped_lock lock(mMutex);
    mEntries.clear();
    ++mRound;
    mCleared.notify_all();
}

std::optional<FaultScript::Strike> FaultScript::Take(int message) {
    const std::scoped_lock lock(mMutex);
    std::optional<Strike> strike;
    // Every matching entry counts down its skip, even when an older one strikes. With skip 1 and
    // times 2, an entry alone lets one request pass, strikes the next two and is erased.
    for (auto& [fault, target] : mEntries) {
        if (!target.message.Covers(message)) continue;
        if (target.skip > 0) {
            --target.skip;
        } else if (!strike) {
            strike = {fault, mRound};
            --target.times;
        }
    }
    std::erase_if(mEntries, [](const Entry& entry) { return entry.target.times == 0; });
    return strike;
}

void FaultScript::Wait(const Strike& strike) {
    std::unique_lock lock(mMutex);
    mCleared.wait_for(lock, strike.fault.delay, [&] { return mRound != strike.round; });
}

}  // namespace wb::sandbox
