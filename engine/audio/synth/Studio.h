#pragma once

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "engine/audio/synth/Synthesiser.h"

namespace wb::audio {

/// Synthesises scores on a thread of its own, the shortest first, so that no effect queues behind several tunes.
class Studio {
public:
    std::future<Samples> Order(Score score);

private:
    void Work(const std::stop_token& stop);

    std::mutex mMutex;
    std::condition_variable_any mOrdered;
    std::multimap<double, std::packaged_task<Samples()>> mOrders;  // by length
    std::jthread mThread;                                          // last, so that it ends before the rest goes
};

}  // namespace wb::audio
