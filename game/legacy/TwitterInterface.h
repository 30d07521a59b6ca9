#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "game/legacy/SharedService.h"

namespace wb::game {

/// The way to Twitter, which is no more connected than `FacebookInterface` and is replaced in the same way.
class TwitterInterface : public SharedService<TwitterInterface> {
public:
    /// `login` answers with a bool.
    using Completion = std::function<void(const std::any&)>;

    static constexpr char kObjectName[] = "TwitterInterface";

    virtual bool isSessionValid() const { return false; }
    std::string GetloggedInUsername() const { return {}; }

    virtual void login(Completion) {}
    virtual void tweetMessage(const std::string& /*message*/, Completion) {}
    void tweetScore(std::int64_t /*score*/, const Completion&) {}
    void tellAFriend() {}
    void tweetAboutApp() {}
    Routine postMessage(std::string /*message*/, Completion) { return WaitOutTheFrame(); }
    Routine postStatusUpdateWithScreenshot(std::int64_t /*score*/, Completion) { return WaitOutTheFrame(); }

    // For the network's plug-in to call.
    void loginSucceeded(const std::string& /*screenName*/) {}
    void loginFailed(const std::string& error);

protected:
    Completion m_loginCompletionHandler;

private:
    static Routine WaitOutTheFrame();
};

}  // namespace wb::game
