/*
 * Runs synthesis in the background: Order queues a task and returns its future, and Work, on a
 * thread started by the first order, fulfils it with the lock released.
 */
#include "engine/audio/synth/Studio.h"

namespace wb::audio {

std::future<Samples> Studio::Order(Score score) {
    if (!mThread.joinable()) mThread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    const double length = score.length;
    std::packaged_task<Samples()> order([score = std::move(score)] { return Synthesise(score); });
    std::future<Samples> result = order.get_future();
    const std::scoped_lock lock(mMutex);
    mOrders.emplace(length, std::move(order));
    mOrdered.notify_one();
    return result;
}

void Studio::Work(const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    // On a stop the wait still returns true while orders are queued, so the second test is what
    // abandons them.
    while (mOrdered.wait(lock, stop, [this] { return !mOrders.empty(); }) && !stop.stop_requested()) {
        auto order = mOrders.extract(mOrders.begin());
        lock.unlock();
        order.mapped()();
        lock.lock();
    }
}

}  // namespace wb::audio
