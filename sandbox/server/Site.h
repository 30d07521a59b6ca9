#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "sandbox/server/Server.h"
#include "sandbox/server/core/Envelope.h"
#include "sandbox/server/core/FaultScript.h"
#include "sandbox/server/core/Router.h"

namespace wb::sandbox {

inline constexpr const char* kApiPath = "/rall_oons/api/common.php";

/// Everything behind the port: the world with its clock, and the routes that lead to it. Safe from any thread.
class Site {
public:
    /// Holds the world for one thread.
    struct Visit {
        World& operator*() const { return world; }
        World* operator->() const { return &world; }

        std::unique_lock<std::mutex> lock;
        World& world;
    };

    Site(const ServerOptions& options, const std::string& plainUrl);

    /// Brings the world up to the present first.
    Visit Enter();
    void StopClockAt(std::int64_t time);

    HttpResponse Serve(const HttpRequest& request);
    void AddRoute(std::string path, HttpHandler handler);

    json::Value Ask(const std::string& account, int message, const json::Value& body);
    std::vector<PhoneMessage> TakePhoneMessages(std::string_view device);
    json::Value Checkout(std::string_view orderId, CheckoutOutcome outcome);

    void SetMaintenance(std::optional<std::int64_t> backOn);
    void SetOffline(bool offline) { mOffline = offline; }
    FaultScript& Faults() { return mFaults; }
    std::vector<ReceivedRequest> Received(MessageNumber message);
    void ClearReceived();

private:
    HttpHandler FindRoute(const std::string& path);
    HttpResponse ServeApi(const HttpRequest& request);
    /// The text of the reply's envelope.
    std::string Answer(int message, const Envelope::Contents& contents, const Fault& fault);
    void Record(ReceivedRequest request);
    HttpResponse ServePicture(const HttpRequest& request);
    HttpResponse ServePhoneMessages(const HttpRequest& request);
    HttpResponse ServeCheckout(const HttpRequest& request);

    const Envelope mEnvelope;
    Router mRouter;
    FaultScript mFaults;
    std::atomic<bool> mOffline = false;

    std::mutex mMutex;  // guards all below
    World mWorld;
    std::optional<std::int64_t> mStoppedClock;
    std::optional<std::int64_t> mBackOn;
    std::map<std::string, HttpHandler> mRoutes;
    std::deque<ReceivedRequest> mReceived;
};

}  // namespace wb::sandbox
