#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "platform/engagement/client/OVAutoSingletonManager.h"
#include "platform/engagement/client/OVMessageType.h"

namespace wb::net {
struct Response;
}

namespace wb::platform {

/// How a request ended. The first two are also the server's verdicts, in an answer's "status". A compressed answer
/// that cannot be inflated ends with none of these: 0.
enum class eOVResponseStatus { Success = 301, Failure = 302, FailedToConnect = 320 };

struct OVServerResponse {
    eOVResponseStatus m_status = eOVResponseStatus::FailedToConnect;
    json::Value m_data;  // the answer if it is an object, or a text that describes the failure

    eOVMessageType MessageType() const { return static_cast<eOVMessageType>(m_data["message_type"].AsInt()); }
    const json::Value& MessageData() const { return m_data["message_data"]; }
    /// Whether the server's own verdict is this one.
    bool Says(eOVResponseStatus inVerdict) const {
        return MessageData()["status"].ToText() == std::to_string(static_cast<int>(inVerdict));
    }
};

/// Posts messages to the engagement server. There is no queue: several may be in flight, and answer in any order.
class OVServerInterface : public OVAutoSingletonManager<OVServerInterface> {
public:
    using Completion = std::function<void(const OVServerResponse&)>;
    static constexpr std::string_view kName = "OVServerInterface";
    static constexpr std::string_view kSDKVersion = "3.2";

    /// `completionHandler` is called exactly once, in a later frame. `isCompressed` asks for a compressed answer.
    void RequestServer(eOVMessageType msgType, const json::Value& msgData, Completion completionHandler,
                       bool isCompressed = false);
    void PostReqest(eOVMessageType messageType, const json::Value& messageDict, Completion completionHandler,
                    bool isCompressed = false) {
        RequestServer(messageType, messageDict, std::move(completionHandler), isCompressed);
    }

    /// Only until the first request, which fixes the device id for the run.
    void UseCustomID(std::string inId) { mCustomDeviceID = std::move(inId); }
    void SetServerType(std::string inServerBaseURL) { mServerBaseURL = std::move(inServerBaseURL); }
    void SetAccountId(std::string inAccountId) { mAccountId = std::move(inAccountId); }
    void SetProduct(std::string inProductId) { mProductId = std::move(inProductId); }
    void SetApplicationIdentifier(std::string inIdentifier) { mAppIdentifier = std::move(inIdentifier); }
    void SetGameLanguage(std::string inLanguage) { mGameLanguage = std::move(inLanguage); }
    void EnableDebugLogs(bool inEnabled) { mEnableDebugLogs = inEnabled; }

    /// Whether the last finished request reached the server.
    bool IsNetworkAvailable() const { return mIsNetworkAvailable; }
    void SetIsNetworkAvailable(bool inAvailable) { mIsNetworkAvailable = inAvailable; }

private:
    static constexpr float mTimeOutPeriod = 15;  // seconds of game time

    void InitManager() override;
    json::Value CommonData(bool isCompressed);
    std::string Address(eOVMessageType msgType) const;
    Routine Post(eOVMessageType msgType, std::string body, std::string shownBody, Completion completionHandler,
                 bool isCompressed);
    OVServerResponse TimedOut();
    OVServerResponse ReadAnswer(eOVMessageType msgType, const net::Response& answer, bool isCompressed, float seconds);
    void Debug(std::string_view inLine) const;

    std::string mCustomDeviceID;
    std::string mDeviceUniqueID;
    std::string mServerBaseURL;
    std::string mGameLanguage;
    bool mIsNetworkAvailable = false;
    bool mEnableDebugLogs = false;
    bool mNeedToShowCommonData = true;
    double mTimeStamp = 0;  // the server's name for the UTC offset in seconds
    std::optional<std::string> mProductId;
    std::optional<std::string> mAccountId;
    std::optional<std::string> mAppIdentifier;
};

}  // namespace wb::platform
