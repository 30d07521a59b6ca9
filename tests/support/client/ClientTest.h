#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/VelquinRallSDKManager.h"
#include "platform/client/core/request/RequestQueue.h"
#include "sandbox/server/Server.h"
#include "tests/support/client/TestDevice.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::test {

/// Stands in for a request's callback and keeps what it was told:
///     Answer<KYCStatusServerInfo> answer;
///     Manager().KYC().GetKYCStatus(answer);
///     Settle();
///     ASSERT_TRUE(answer.IsOk());
template <class T>
struct Answer : Tracked {
    std::vector<platform::RequestStatus> statuses;  // one per call
    std::optional<T> reply;                         // of the last call

    operator platform::Reply<T>() {
        return {this, [this](platform::RequestStatus status, const T* record) {
                    statuses.push_back(status);
                    reply = record ? std::optional<T>(*record) : std::nullopt;
                }};
    }

    bool IsOk() const { return !statuses.empty() && platform::IsOk(statuses.back(), reply ? &*reply : nullptr); }
    const T* operator->() const { return &reply.value(); }
};

/// A test with the platform client, initialised at every launch, talking over TLS to a sandbox server of its own.
/// It begins signed out, with the start-up requests answered.
class ClientTest : public HeadlessTest {
protected:
    ClientTest();
    void SetUp() override;
    void OnLaunched() override;
    virtual void StartClient() { Manager().Initialize(setup); }

    static platform::VelquinRallSDKManager& Manager() { return platform::VelquinRallSDKManager::Instance(); }
    static platform::RequestQueue& Queue() { return Manager().Queue(); }

    /// Runs frames until the queue is empty, or all that is left in it waits for the player.
    void Settle();

    /// Creates the account on the server and signs in to it with a one-time password. Returns its id.
    std::string SignIn(sandbox::NewAccount account = {});

    /// The numbers of the messages that the server has received, oldest first.
    std::vector<int> SentKinds() const;
    /// The body of the last request of a kind; null when there was none.
    json::Value LastBody(platform::ServerMessageType kind) const;

    /// A call and the body of the request that it should send; in the body, "$me" and "$game" stand for the player's
    /// and the game's ids, and other names for what ExpectBodies is given.
    struct RequestCase {
        std::function<void()> call;
        platform::ServerMessageType kind;
        std::string body;
    };
    /// Makes each call in turn and checks the body that reached the server, written out as text.
    void ExpectBodies(const std::vector<RequestCase>& cases, const std::string& me,
                      const std::map<std::string, std::string>& names = {});

    sandbox::Server server;
    TestDevice device;
    std::shared_ptr<TestPushReceiver> push = std::make_shared<TestPushReceiver>();
    /// Read at every launch.
    platform::ClientSetup setup;

private:
    int mAccountsMade = 0;
};

}  // namespace wb::test
