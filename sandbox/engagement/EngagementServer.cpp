#include "sandbox/engagement/EngagementServer.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "engine/codec/Codec.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "sandbox/server/Server.h"

namespace wb::sandbox {
namespace {

using json::Value;

constexpr int kAccepted = 301;
constexpr int kRefused = 302;
constexpr std::size_t kMaxReceived = 1000;

enum Message {
    kRegister = 100,
    kPurchases = 101,
    kEvents = 102,
    kAnyCampaign = 103,
    kCampaignReached = 104,
    kCampaignViewed = 105,
    kCampaignConverted = 106,
    kUserDetails = 107,
    kPushToken = 109,
    kBatchedEvents = 110,
    kLogs = 111,
    kSettings = 112,
    kBatchedPurchases = 113,
    kLaunch = 114,
    kCampaignPushed = 115,
    kSync = 117,
    kHasPushToken = 139,
    kSessions = 140,
    kChurn = 143,
    kSessionDigest = 144,
    kActivityDigest = 145,
    kAddToUserDetails = 147,
};

HttpResponse Answer(int type, int status, Value data = {}) {
    data.Set("status", status);
    return {.contentType = "application/json",
            .body = json::Write(Value::Object({{"message_type", type + 100}, {"message_data", std::move(data)}}))};
}

/// The request's own fields would be cut at an '=' inside the value, which a form allows.
std::string DataField(const HttpRequest& request) {
    constexpr std::string_view kStart = "data=";
    for (const std::string& field : text::Split(request.body, '&')) {
        if (field.starts_with(kStart)) return codec::UrlDecode(field.substr(kStart.size()));
    }
    return {};
}

/// Derived from the device, so that it still holds after the server is restarted.
std::int64_t TokenOf(const Value& common) {
    return *text::ParseInt64(codec::Md5Hex(common["device_id"].AsString()).substr(0, 7), 16);
}

void AddTo(Value& facts, std::string_view key, double amount) {
    facts.Set(key, facts[key].AsDouble() + amount);
}

}  // namespace

class EngagementServer::Service {
public:
    struct Player {
        Value facts;
        std::set<std::string> reached;
        std::set<std::string> offered;  // since the device last registered
        bool hasPushToken = false;
    };

    struct Scripted {
        HttpResponse response;
        int times = 0;
        int skip = 0;
    };

    HttpResponse Serve(const HttpRequest& request);

    std::mutex mutex;
    Value content = storage::ReadJsonResource("sandbox/engagement.json");
    std::map<std::string, Player> players;  // by account
    std::map<int, Scripted> scripts;        // by message type
    std::deque<EngagementMessage> received;

private:
    /// The answer's data; nothing for a refusal.
    std::optional<Value> Handle(const EngagementMessage& message);
    std::optional<Value> Register(const EngagementMessage& message, Player& player) const;
    Value Settings(const Value& request) const;
    Value NextCampaign(Player& player) const;

    const std::string mSecret = storage::settings::Text("engagement.apiSecret");
};

HttpResponse EngagementServer::Service::Serve(const HttpRequest& request) {
    const auto type = text::ParseInt(request.Field("message_type"));
    const Value envelope = json::TryParse(DataField(request)).value_or(nullptr);
    if (!type || *type < kRegister || *type > kAddToUserDetails || envelope["common"]["device_id"].AsString().empty())
        return {.status = 400};

    const std::scoped_lock lock(mutex);
    if (received.size() == kMaxReceived) received.pop_front();
    received.push_back({*type, envelope["common"], envelope["message_data"]});

    Scripted& script = scripts[*type];
    if (script.times > 0 && script.skip-- <= 0) {
        --script.times;
        return script.response;
    }
    const std::optional<Value> data = Handle(received.back());
    HttpResponse response = data ? Answer(*type, kAccepted, *data) : Refusal(*type);
    if (envelope["common"]["compression"] == "gz") response.body = codec::Gzip(response.body);
    return response;
}

std::optional<Value> EngagementServer::Service::Handle(const EngagementMessage& message) {
    const Value& data = message.data;
    if (data.Contains("token") && data["token"].AsInt() != TokenOf(message.common)) return std::nullopt;

    Player& player = players[message.common["account_id"].AsString()];
    switch (message.type) {
        case kRegister: return Register(message, player);
        case kSettings: return Settings(data);
        case kEvents:
        case kBatchedEvents:
            for (const Value& event : data["events"].Items()) AddTo(player.facts, event["name"].AsString(), 1);
            return message.type == kEvents ? NextCampaign(player) : Value();
        case kPurchases:
        case kAnyCampaign:
        case kLaunch: return NextCampaign(player);
        case kCampaignReached: player.reached.insert(data["c_id"].ToText()); [[fallthrough]];
        case kCampaignViewed:
        case kCampaignConverted:
        case kCampaignPushed: return Value::Object({{"c_id", data["c_id"]}});
        case kUserDetails:
            for (const auto& [key, value] : data["details"].Members()) player.facts.Set(key, value);
            return Value();
        case kAddToUserDetails:
            for (const auto& [key, value] : data["details"].Members()) AddTo(player.facts, key, value.AsDouble());
            return Value();
        case kPushToken: player.hasPushToken = !data["push_token"].AsString().empty(); [[fallthrough]];
        case kHasPushToken: return player.hasPushToken ? std::optional(Value()) : std::nullopt;
        case kChurn: return Value::Object({{"churn_details", content["churn_details"]}});
        case kLogs:
        case kBatchedPurchases:
        case kSync:
        case kSessions:
        case kSessionDigest:
        case kActivityDigest: return Value();
        default: return std::nullopt;
    }
}

std::optional<Value> EngagementServer::Service::Register(const EngagementMessage& message, Player& player) const {
    if (message.data["api_key"] != content["api_key"] || message.data["api_secret"] != mSecret) return std::nullopt;
    player.offered.clear();
    return Value::Object({{"token", TokenOf(message.common)}});
}

Value EngagementServer::Service::Settings(const Value& request) const {
    const Value& configs = content["configs"];
    Value answer = Value::Object();
    if (request["need_fingerprint"].AsBool()) {
        for (const auto& [name, config] : configs.Members()) answer.Set(name, codec::Md5Hex(json::Write(config)));
        return Value::Object({{"fingerprint", answer}, {"should_log", content["should_log"]}});
    }
    for (const Value& name : request["required_configs"].Items()) answer.Set(name.AsString(), configs[name.AsString()]);
    return Value::Object({{"game_config", answer}});
}

Value EngagementServer::Service::NextCampaign(Player& player) const {
    for (const Value& campaign : content["campaigns"].Items()) {
        const std::string id = campaign["id"].ToText();
        const bool isDue = !campaign.Contains("after") || player.facts.Contains(campaign["after"].AsString());
        if (isDue && !player.reached.contains(id) && player.offered.insert(id).second)
            return Value::Object({{"campaign", Value::Object({{"id", campaign["id"]}, {"what", campaign["what"]}})}});
    }
    return {};
}

EngagementServer::EngagementServer(Server& server) : mService(std::make_shared<Service>()) {
    for (const char* path : {"/orvistan/api/common.php", "/orvistan_rall_oons/api/common.php"})
        server.AddRoute(path, [service = mService](const HttpRequest& request) { return service->Serve(request); });
}

void EngagementServer::AddCampaign(Value campaign) {
    const std::scoped_lock lock(mService->mutex);
    mService->content.Find("campaigns")->Push(std::move(campaign));
}

void EngagementServer::SetConfig(const std::string& name, Value config) {
    const std::scoped_lock lock(mService->mutex);
    mService->content.Find("configs")->Set(name, std::move(config));
}

void EngagementServer::Script(int type, HttpResponse response, int times, int skip) {
    const std::scoped_lock lock(mService->mutex);
    mService->scripts[type] = {std::move(response), times, skip};
}

HttpResponse EngagementServer::Refusal(int type) {
    return Answer(type, kRefused);
}

std::vector<EngagementMessage> EngagementServer::Received(std::optional<int> type) const {
    const std::scoped_lock lock(mService->mutex);
    std::vector<EngagementMessage> messages;
    for (const EngagementMessage& message : mService->received) {
        if (!type || message.type == type) messages.push_back(message);
    }
    return messages;
}

Value EngagementServer::FactsOf(const std::string& accountId) const {
    const std::scoped_lock lock(mService->mutex);
    return mService->players[accountId].facts;
}

}  // namespace wb::sandbox
