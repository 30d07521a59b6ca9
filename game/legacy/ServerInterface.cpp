/*
 * Sends numbered requests to the game's server as form posts and turns the replies into
 * `ServerResponse` values. The public request methods mostly prepare a payload; `Send` starts
 * `requestServer`, which builds the request, waits frame by frame for the reply or the time limit
 * and then calls back. A score takes a detour, since the social network must first name the
 * player. Separately, a probe fetches a configured address and records in one shared flag whether
 * the network is reachable.
 */
#include "game/legacy/ServerInterface.h"

#include "engine/codec/Codec.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/native/Device.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "game/legacy/FacebookInterface.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/analytics/FlurryInterface.h"

namespace wb::game {
namespace {

constexpr char kEndpointPath[] = "/tessaly/clientside_php/common.php";
constexpr char kAppId[] = "com.Castrel.ZorvaT";
constexpr float kProbeLimitSeconds = 10;

json::Value getCommonData(std::string_view userId) {
    const native::DeviceInfo device = native::Device();
    return json::Value::Object({{"user_id", userId},
                                {"version", ApplicationManager::SharedInstance().m_GameVersion},
                                {"app_id", kAppId},
                                {"platform", device.platform},
                                {"system_version", device.operatingSystem},
                                {"device_model", device.model}});
}

json::Value getMessageData(const FacebookUser& player, std::int64_t score, float duration, int levelNum, int distance,
                           int coins, int bonus) {
    return json::Value::Object(
        {{"first_name", ServerInterface::ConvertToBase64(player.m_firstName + " " + player.m_lastName)},
         {"last_name", ServerInterface::ConvertToBase64(player.m_lastName)},
         {"score", score},
         {"duration", duration},
         {"gender", player.m_gender},
         {"level_num", levelNum},
         {"distance", distance},
         {"coins", coins},
         {"bonus", bonus}});
}

json::Value PageOf(int pageIndex, int limit) {
    return json::Value::Object({{"page_index", pageIndex}, {"limit", limit}});
}

net::Request BuildRequest(eRequestMessageType type, json::Value payload) {
    net::Fields form{{"message_type", std::to_string(static_cast<int>(type))}};
    // An ads request consists of its type alone; the others also carry the common data.
    if (type != eRequestMessageType::AdsConfiguration) {
        json::Value data = json::Value::Object({{"common", getCommonData("")}});
        // A null payload, as the sponsor request passes, leaves "message_data" out altogether.
        if (!payload.IsNull()) data.Set("message_data", std::move(payload));
        form.emplace_back("data", json::Write(data));
    }
    // The path begins with a slash, so one at the end of the setting would be doubled.
    const std::string server = text::TrimEnd(storage::settings::Text("legacy.serverAddress"), "/");
    return net::Request::PostForm(server + kEndpointPath, form);
}

ServerResponse ReadResponse(eRequestMessageType type, const net::Response& reply) {
    if (!reply.Ok()) return {eResponseStatus::FailedToConnect, "ServerRequest: Failed to connect server"};
    // An empty body gives the default response: status `None` and no data, so `IsSuccess` is
    // false.
    if (reply.body.empty()) return {};

    // Text that does not parse becomes null, has no status and so ends as a malformed reply.
    const json::Value body = json::TryParse(reply.body).value_or(nullptr);
    const json::Value& data = body["message_data"];
    // A number, as the server's encoder may write it (301, 301.0 or "301").
    const std::optional<double> number = text::ParseDouble(data["status"].ToText());
    const std::optional<int> status = number ? std::optional(text::RoundToInt(*number)) : std::nullopt;
    const bool isQuery = type == eRequestMessageType::QuaryRecord;
    // A query that claims success must name its "challenges"; with status 302 they may be absent.
    const bool lacksRecords =
        isQuery && status == static_cast<int>(eResponseStatus::Success) && !data.Contains("challenges");
    if (!status || lacksRecords) return {eResponseStatus::Failure, "ServerRequest: Malformed reply"};

    // A status outside the enumerators keeps its number, and only 301 counts as a success.
    ServerResponse response{static_cast<eResponseStatus>(*status), data};
    // Anything but an array becomes null, so a query yields a list or nothing.
    if (isQuery) response.m_data = data["challenges"].IsArray() ? data["challenges"] : json::Value();
    return response;
}

// The probe runs on the client while this wait runs on the caller, so hiding the caller ends the
// wait and not the probe. `completion` must not be empty, as it is called without a test.
Routine AwaitProbe(ServerInterface::ReachabilityCallback completion) {
    // Shared ownership lets the probe set this even after the waiting routine is gone.
    const auto hasEnded = std::make_shared<bool>(false);
    ServerInterface& client = ServerInterface::SharedInstance();
    client.StartRoutine(client.checkIfNetworkIsAvailable([hasEnded](bool) { *hasEnded = true; }));
    while (!*hasEnded) co_await NextFrame();
    // Overlapping probes share the one flag: the caller takes what it holds now.
    completion(client.m_IsNetworkAvailable());
}

}  // namespace

WB_REGISTER_COMPONENT(ServerInterface);

void ServerInterface::getLeaderBoard(int pageIndex, int limit, Callback callback) {
    Send(eRequestMessageType::GetLeaderboard, PageOf(pageIndex, limit), std::move(callback));
}

void ServerInterface::getDailyLeaderBoard(int pageIndex, int limit, Callback callback) {
    Send(eRequestMessageType::GetDailyLeaderBoard, PageOf(pageIndex, limit), std::move(callback));
}

void ServerInterface::getAdsConfiguration(Callback callback) {
    Send(eRequestMessageType::AdsConfiguration, {}, std::move(callback));
}

void ServerInterface::getSponsorConfiguration(Callback callback) {
    Send(eRequestMessageType::NewSponsorConfiguration, {}, std::move(callback));
}

void ServerInterface::FCCreateRecord(json::Value recordData, Callback callback) {
    log::Info("ServerInterface: Request : Create Record");
    Send(eRequestMessageType::CreateRecord, std::move(recordData), std::move(callback));
}

void ServerInterface::FCQueryRecord(const std::string& fbid, std::string_view queryType, Callback callback) {
    log::Info("ServerInterface: Request : Query Record Type: {}", queryType);
    json::Value query = json::Value::Object();
    if (queryType == kByChallenger || queryType == kByOpponent) query.Set(queryType, fbid);
    Send(eRequestMessageType::QuaryRecord, std::move(query), std::move(callback));
}

void ServerInterface::FCUpdateRecord(json::Value recordData, Callback callback) {
    log::Info("ServerInterface: Request : Update Record");
    Send(eRequestMessageType::UpdateRecord, std::move(recordData), std::move(callback));
}

void ServerInterface::postScoreToServer(std::int64_t score, float duration, int levelNum, int distance, int coins,
                                        int bonus, Callback callback) {
    // The dictionary must be set first, as the event is logged with its contents.
    FlurryInterface::SetFlurryDict(
        {{FlurryKeys::cEventName_SubmitScore, FlurryKeys::cParameterNamee__SubmitScore_Global}});
    FlurryInterface::SharedInstance().LogEvent(eFlurryEvents::SubmitScore, FlurryInterface::FlurryDict());

    // The answer may come frames later, so the lambda keeps copies of the arguments. The plain
    // `FacebookInterface` drops the request, and then nothing is sent and `callback` is never
    // called.
    FacebookInterface::SharedInstance().getMyDetails(Guard(this, [=, this](const std::any&) {
        if (const auto& player = FacebookInterface::SharedInstance().loggedInUser()) {
            Send(eRequestMessageType::SetLeaderboard,
                 getMessageData(*player, score, duration, levelNum, distance, coins, bonus), callback);
        } else if (callback) {
            callback({eResponseStatus::Failure, "ServerRequest: Not logged in"});
        }
    }));
}

void ServerInterface::Send(eRequestMessageType msgType, json::Value msgData, Callback callback) {
    StartRoutine(requestServer(msgType, std::move(msgData), std::move(callback)));
}

Routine ServerInterface::requestServer(eRequestMessageType msgType, json::Value msgData, Callback callback) {
    net::Transfer transfer(BuildRequest(msgType, std::move(msgData)));
    float elapsed = 0;
    bool isTimedOut = false;
    while (!transfer.IsDone()) {
        // Tested before each wait: with frames of 0.5 seconds and a limit of 15, the sum of 15.0
        // after 30 frames still waits and 15.5 ends it.
        if (elapsed > timeOutPeriod) {
            isTimedOut = true;
            break;
        }
        co_await NextFrame();
        elapsed += Time::Delta();
    }

    // A request that runs to its end calls back once, for failures too; after a time-out the
    // transfer's result is not read.
    if (callback) {
        callback(isTimedOut ? ServerResponse{eResponseStatus::FailedToConnect, "ServerRequest: Time out"}
                            : ReadResponse(msgType, transfer.Result()));
    }
    co_await NextFrame();
}

void ServerInterface::CheckReachability(Component& caller, ReachabilityCallback completion) {
    caller.StartRoutine(AwaitProbe(std::move(completion)));
}

Routine ServerInterface::checkIfNetworkIsAvailable(ReachabilityCallback completion) {
    // Otherwise an earlier success would still stand when this probe fails.
    m_isNetworkAvailable = false;
    net::Transfer transfer(net::Request::Get(storage::settings::Text("legacy.probeAddress")));
    float elapsed = 0;
    while (!transfer.IsDone()) {
        elapsed += Time::Delta();
        if (elapsed > kProbeLimitSeconds) break;
        co_await NextFrame();
    }
    co_await NextFrame();
    // The transfer may still finish in the extra frame after the loop gave up; the test of
    // `elapsed` keeps such a late reply from counting.
    if (transfer.IsDone() && elapsed <= kProbeLimitSeconds && transfer.Result().Ok()) m_isNetworkAvailable = true;
    if (completion) completion(m_isNetworkAvailable);
}

int ServerInterface::ReadNumber(const json::Value& value) {
    // Goes through text, so the number 12 and the string "12" both give 12.
    return text::RoundToInt(text::ParseDouble(value.ToText()).value_or(0));
}

std::string ServerInterface::ConvertToBase64(std::string_view text) {
    return codec::Base64Encode(text);
}

std::string ServerInterface::ConvertFromBase64(std::string_view text) {
    // Decoded bytes need not be valid UTF-8, so they are made so before use as text.
    return text::ToValidUtf8(codec::Base64Decode(text).value_or(""));
}

bool ServerInterface::ContainsUnicodeCharacter(std::string_view text) {
    // 255 is the last Latin-1 code point: "é" (233) gives false, "Ł" (321) gives true. Empty text
    // gives false.
    return std::ranges::any_of(text::ToCodePoints(text), [](char32_t character) { return character > 255; });
}

}  // namespace wb::game
