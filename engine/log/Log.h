#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The console log. Safe to call from any thread.
namespace wb::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Messages below `level` are not printed; listeners still get them. Info by default.
void SetConsoleLevel(Level level);

/// Receives every message for as long as it lives.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> onMessage);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level level, std::string_view message);
    std::function<void(Level, std::string_view)> mOnMessage;
};

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace wb::log
