#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"
#include "game/legacy/SharedService.h"

namespace wb::game {

enum class eRequestMessageType {
    GetLeaderboard = 101,
    AdsConfiguration = 103,
    SetLeaderboard = 104,
    GetDailyLeaderBoard = 107,
    SponsorConfiguration = 110,
    NewSponsorConfiguration = 112,
    CreateRecord = 113,
    QuaryRecord = 114,
    UpdateRecord = 115,
};

/// The numbers that the server gives its replies. The client does not read them.
enum class eResponseMessageType {
    GetLeaderboard = 201,
    AdsConfiguration = 203,
    SetLeaderboard = 204,
    CreateRecord = 213,
    QuaryRecord = 214,
    UpdateRecord = 215,
};

enum class eResponseStatus { None = 0, Success = 301, Failure = 302, FailedToConnect = 320 };

struct ServerResponse {
    bool IsSuccess() const { return m_status == eResponseStatus::Success; }

    eResponseStatus m_status = eResponseStatus::None;
    /// The reply's "message_data", a query's list of records, or an error text.
    json::Value m_data;
};

/// The client of the game's own server, which keeps leaderboards and friend challenges.
/// Requests run side by side and are never repeated. Bind a callback to its owner with `Guard`.
class ServerInterface final : public SharedService<ServerInterface> {
public:
    using Callback = std::function<void(const ServerResponse&)>;
    using ReachabilityCallback = std::function<void(bool isReachable)>;

    static constexpr char kObjectName[] = "ServerInterface";
    static constexpr char kByChallenger[] = "pFBID";
    static constexpr char kByOpponent[] = "oFBID";

    void getLeaderBoard(int pageIndex, int limit, Callback callback);
    void getDailyLeaderBoard(int pageIndex, int limit, Callback callback);
    void getAdsConfiguration(Callback callback);
    void getSponsorConfiguration(Callback callback);

    void FCCreateRecord(json::Value recordData, Callback callback);
    /// `queryType` is `kByChallenger` or `kByOpponent`.
    void FCQueryRecord(const std::string& fbid, std::string_view queryType, Callback callback);
    void FCUpdateRecord(json::Value recordData, Callback callback);

    /// Sends once the social network has named the player; fails when it answers without one.
    void postScoreToServer(std::int64_t score, float duration, int levelNum, int distance, int coins, int bonus,
                           Callback callback);

    /// Probes the network and then tells `caller` what the shared flag holds, unless `caller` is hidden meanwhile.
    static void CheckReachability(Component& caller, ReachabilityCallback completion);
    Routine checkIfNetworkIsAvailable(ReachabilityCallback completion = {});
    /// Cleared when a probe starts, set when one succeeds.
    bool m_IsNetworkAvailable() const { return m_isNetworkAvailable; }

    /// A number of a reply, which may come as text; 0 for anything else.
    static int ReadNumber(const json::Value& value);

    static std::string ConvertToBase64(std::string_view text);
    /// Empty for anything that is not Base64.
    static std::string ConvertFromBase64(std::string_view text);
    /// Whether any character lies beyond Latin-1.
    static bool ContainsUnicodeCharacter(std::string_view text);

    float timeOutPeriod = 15;  // seconds of game time

private:
    void Send(eRequestMessageType msgType, json::Value msgData, Callback callback);
    Routine requestServer(eRequestMessageType msgType, json::Value msgData, Callback callback);

    bool m_isNetworkAvailable = false;
};

}  // namespace wb::game
