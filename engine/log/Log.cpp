/*
 * Writes each message to stderr through spdlog and then hands it to the living listeners in order
 * of registration, all under one mutex. A Listener puts its own address on the shared list when it
 * is made and takes it off in its destructor.
 */
#include "engine/log/Log.h"

#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace wb::log {
namespace {

struct State {
    State() { console.set_pattern("%T.%e %^%l%$ %v"); }

    // Recursive, because listeners run while Write holds it and may log on the same thread. It
    // also does the locking that the single-threaded sink leaves out.
    std::recursive_mutex mutex;
    spdlog::logger console{"wakeblitz", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Listener*> listeners;
};

State& Shared() {
    // Never destroyed, so that the destructors of other statics may still log.
    static State& state = *new State;
    return state;
}

spdlog::level::level_enum Translate(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    std::scoped_lock lock(Shared().mutex);
    Shared().console.log(Translate(level), message);
    for (const Listener* listener : Shared().listeners) listener->mOnMessage(level, message);
}

void SetConsoleLevel(Level level) {
    std::scoped_lock lock(Shared().mutex);
    Shared().console.set_level(Translate(level));
}

Listener::Listener(std::function<void(Level, std::string_view)> onMessage) : mOnMessage(std::move(onMessage)) {
    std::scoped_lock lock(Shared().mutex);
    Shared().listeners.push_back(this);
}

Listener::~Listener() {
    // Waits for a Write on another thread to finish, so mOnMessage is not destroyed in the middle
    // of a call.
    std::scoped_lock lock(Shared().mutex);
    std::erase(Shared().listeners, this);
}

}  // namespace wb::log
