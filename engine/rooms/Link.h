#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wb::rooms {

/// One connection to a room server that carries whole messages, reliably and in order. Main loop only.
class Link {
public:
    struct Arrival {
        enum class Kind { Opened, Message, Closed };

        Kind kind;
        std::string text;
    };

    /// Starts to connect to "host:port". An address that leads nowhere arrives as `Closed`.
    explicit Link(std::string_view address);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// Dropped unless the link is open.
    void Send(std::string_view message);

    /// Closes once everything sent has been delivered.
    void Close();

    /// Never waits. Call it every frame, or the server takes the silence for a lost connection.
    std::optional<Arrival> Receive();

    struct State;

private:
    std::unique_ptr<State> mState;
};

/// For tests: waits until the server has handled what every link of this process has sent, and all that it had to say
/// about that is ready to be received. False when that took longer than `patience`.
bool Settle(std::chrono::milliseconds patience = std::chrono::seconds(10));

}  // namespace wb::rooms
