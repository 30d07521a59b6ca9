#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "sandbox/server/Fault.h"

namespace wb::sandbox {

/// The faults that wait for their requests. Safe from any thread.
class FaultScript {
public:
    struct Strike {
        Fault fault;
        int round;  // how often the script had been cleared
    };

    void Add(Fault fault, FaultTarget target);
    /// Also ends every wait.
    void Clear();

    /// Counts a request, and returns the oldest fault that is due for it.
    std::optional<Strike> Take(int message);
    /// Waits out the fault's delay.
    void Wait(const Strike& strike);

private:
    struct Entry {
        Fault fault;
        FaultTarget target;
    };

    std::mutex mMutex;
    std::condition_variable mCleared;
    std::vector<Entry> mEntries;
    int mRound = 0;
};

}  // namespace wb::sandbox
