#include "platform/engagement/client/OVServerInterface.h"

#include "engine/codec/Record.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/native/Device.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "platform/engagement/client/OVUtilities.h"

namespace wb::platform {
namespace {

using enum eOVResponseStatus;

constexpr std::string_view kTimeOutText = "ServerRequest: Time out";
constexpr std::string_view kNoConnectionText = "ServerRequest: Failed to connect server";
constexpr auto kUnread = static_cast<eOVResponseStatus>(0);

/// The JSON travels unencoded, so it must not hold the three characters that a form gives a meaning to.
std::string WriteForForm(const json::Value& inValue) {
    std::string safe;
    bool inString = false;
    bool isEscaped = false;
    for (const char character : OVUtilities::ToJson(inValue)) {
        if (character == '"' && !isEscaped) inString = !inString;
        isEscaped = character == '\\' && !isEscaped;
        if (character != '&' && character != '+' && character != '%') {
            safe += character;
        } else if (inString) {  // Elsewhere it is an exponent's plus sign, which is optional.
            safe += fmt::format("\\u{:04x}", static_cast<int>(character));
        }
    }
    return safe;
}

std::string Envelope(const json::Value& inCommon, const json::Value& inData) {
    json::Value envelope = json::Value::Object({{"common", inCommon}});
    if (!inData.IsNull()) envelope.Set("message_data", inData);
    return WriteForForm(envelope);
}

}  // namespace

void OVServerInterface::InitManager() {
    mTimeStamp = static_cast<double>(Time::UtcOffset().count());
}

void OVServerInterface::RequestServer(eOVMessageType msgType, const json::Value& msgData, Completion completionHandler,
                                      bool isCompressed) {
    const json::Value common = CommonData(isCompressed);
    std::string shownBody;  // the body as the log may show it, its secrets masked
    if (mEnableDebugLogs) {
        const std::string shown = Envelope(common, OVUtilities::Masked(msgData));
        Debug(text::Format("Request message {0} with data : {1}", Name(msgType), shown));
        shownBody = "data=" + shown;
    }
    StartRoutine(Post(msgType, "data=" + Envelope(common, msgData), std::move(shownBody), std::move(completionHandler),
                      isCompressed));
}

std::string OVServerInterface::Address(eOVMessageType msgType) const {
    return text::Format("{0}?message_type={1}", mServerBaseURL, msgType);
}

json::Value OVServerInterface::CommonData(bool isCompressed) {
    if (mDeviceUniqueID.empty()) mDeviceUniqueID = mCustomDeviceID;
    if (mDeviceUniqueID.empty()) mDeviceUniqueID = OVUtilities::GenerateDeviceUniqueIdentifier();

    const native::DeviceInfo device = native::Device();
    json::Value common = json::Value::Object({
        {"device_id", mDeviceUniqueID},
        {"version", storage::settings::Text("app.version")},
        {"account_id", json::ToValue(mAccountId)},
        {"appname", json::ToValue(mAppIdentifier)},
        {"product", json::ToValue(mProductId)},
        {"lan", device.language},
        {"platform", device.platform},
        {"system_version", device.operatingSystem},
        {"device_model", device.model},
        {"device_name", device.platform == "Android" ? device.model : device.name},
        {"sdk_ver", kSDKVersion},
        {"timestamp", mTimeStamp},
    });
    if (!mGameLanguage.empty()) common.Set("g_lan", mGameLanguage);
    if (mEnableDebugLogs && std::exchange(mNeedToShowCommonData, false))
        Debug(text::Format("CommonData :  {0}", OVUtilities::ToJson(common)));
    if (isCompressed) common.Set("compression", "gz");
    return common;
}

Routine OVServerInterface::Post(eOVMessageType msgType, std::string body, std::string shownBody,
                                Completion completionHandler, bool isCompressed) {
    co_await NextFrame();
    if (!shownBody.empty())
        Debug(text::Format("Url requested for message {0} {1}&{2}", Name(msgType), Address(msgType), shownBody));
    auto request = net::Request::Post(Address(msgType), std::move(body));
    request.timeoutSeconds = 0;
    net::Transfer transfer(std::move(request));

    float waited = 0;
    do {
        co_await NextFrame();
        waited += Time::Delta();
    } while (!transfer.IsDone() && waited <= mTimeOutPeriod);

    const OVServerResponse response =
        transfer.IsDone() ? ReadAnswer(msgType, transfer.Result(), isCompressed, waited) : TimedOut();
    if (completionHandler) completionHandler(response);
}

OVServerResponse OVServerInterface::TimedOut() {
    mIsNetworkAvailable = false;
    Debug("Error: timeOut");
    return {FailedToConnect, kTimeOutText};
}

OVServerResponse OVServerInterface::ReadAnswer(eOVMessageType msgType, const net::Response& answer, bool isCompressed,
                                               float seconds) {
    mIsNetworkAvailable = answer.Ok();
    if (!answer.Ok()) {
        Debug(text::Format("{0} mes{1} {2}", kNoConnectionText, Name(msgType), answer.error));
        return {FailedToConnect, kNoConnectionText};
    }
    if (answer.body.empty()) {
        Debug(text::Format("Server response mes{0} {1}", Name(msgType), kTimeOutText));
        return {Failure, kTimeOutText};
    }

    const auto answerText = isCompressed ? OVUtilities::GzipInflate(answer.body) : answer.body;
    if (!answerText) {
        // Neither an answer nor a transport failure: the record keeps no status and no data.
        log::Write(log::Level::Info, answer.body);
        log::Write(log::Level::Info, fmt::format("The answer to {} is not a gzip stream", Name(msgType)));
        return {kUnread, json::Value()};
    }
    if (mEnableDebugLogs) {
        Debug(text::Format("Server response mes{0} data : {1}", Name(msgType), *answerText));
        OVUtilities::LogToAPIPerformanceFile(msgType, std::ssize(answer.body), seconds, "NA");
    }
    const json::Value parsed = json::TryParse(text::Trim(*answerText, "\uFEFF")).value_or(nullptr);
    return {Success, parsed.IsObject() ? parsed : json::Value()};
}

void OVServerInterface::Debug(std::string_view inLine) const {
    if (mEnableDebugLogs) log::Write(log::Level::Info, inLine);
}

}  // namespace wb::platform
