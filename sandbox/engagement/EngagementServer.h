#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "sandbox/server/http/Http.h"

namespace wb::sandbox {

class Server;

struct EngagementMessage {
    int type = 0;
    json::Value common;
    json::Value data;
};

/// The stand-in for the engagement server, on routes of a sandbox server; see docs/sandbox.md. It serves for as long
/// as that one lives, and keeps what it learns in memory. Every operation may be called from any thread.
class EngagementServer {
public:
    explicit EngagementServer(Server& server);

    /// In the shape of the campaigns in resources/sandbox/engagement.json.
    void AddCampaign(json::Value campaign);
    /// Replaces "events" or "settings", which changes the fingerprint.
    void SetConfig(const std::string& name, json::Value config);

    /// Answers the next requests of a type with this, without any effect; lets `skip` of them pass first.
    void Script(int type, HttpResponse response, int times = 1, int skip = 0);
    /// The answer with which the server refuses a request of that type.
    static HttpResponse Refusal(int type);

    /// The latest thousand requests, oldest first, scripted ones included; of one type when it is given.
    std::vector<EngagementMessage> Received(std::optional<int> type = {}) const;
    /// The user details of an account, and how often it has sent each event.
    json::Value FactsOf(const std::string& accountId) const;

private:
    class Service;
    std::shared_ptr<Service> mService;
};

}  // namespace wb::sandbox
