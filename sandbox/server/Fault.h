#pragma once

#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/codec/Json.h"

namespace wb::sandbox {

/// A message's number on the wire, given as a number or as a member of any enumeration. 0 stands for any message.
struct MessageNumber {
    MessageNumber() = default;
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> MessageNumber(T number) : value(static_cast<int>(number)) {}

    bool Covers(int messageType) const { return value == 0 || value == messageType; }

    int value = 0;
};

/// What goes wrong with one request.
struct Fault {
    /// The connection breaks and the request has no effect.
    static Fault Drop() { return {.dropped = true}; }
    /// The request has its effect, and then the connection breaks.
    static Fault DropAfterEffect() { return {.takesEffect = true, .dropped = true}; }
    /// The request has its effect, and the reply is not gzip data.
    static Fault Garbage() { return {.takesEffect = true, .rawBody = "<html>Something went wrong</html>"}; }
    /// No effect; the reply is well packed but its text is `text` (enciphered where the message is).
    static Fault Text(std::string text) { return {.replyText = std::move(text)}; }
    /// No effect; the reply's "message_data" is `data`, which brings its own "status".
    static Fault Reply(json::Value data) { return {.replyData = std::move(data)}; }
    /// No effect; the reply holds only this "status".
    static Fault Status(int status) { return Reply(json::Value::Object({{"status", status}})); }
    /// No effect; an HTTP error.
    static Fault Http(int status) { return {.httpStatus = status, .rawBody = ""}; }
    /// The request has its effect, and the reply waits this long in real time.
    static Fault Delay(std::chrono::milliseconds delay) { return {.takesEffect = true, .delay = delay}; }
    /// The request has its effect, and the reply waits for Server::ClearFaults.
    static Fault Hold() { return Delay(std::chrono::hours(1)); }

    bool takesEffect = false;
    bool dropped = false;
    int httpStatus = 200;
    std::optional<std::string> rawBody;
    std::optional<std::string> replyText;
    std::optional<json::Value> replyData;
    std::chrono::milliseconds delay{0};
};

/// Which requests a fault strikes.
struct FaultTarget {
    static constexpr int kAlways = std::numeric_limits<int>::max();

    MessageNumber message;
    int skip = 0;  // how many such requests pass unharmed first
    int times = 1;
};

}  // namespace wb::sandbox
