/*
 * Turns one request into a form post, carries it out and settles its status. APICall seals the
 * data and starts mTransfer; once IsDone holds, PostProcessingOfRequest reads the response, sets
 * the status and drops the transfer. There is a single transfer slot, so these steps must finish
 * for one request before the next begins. Failures go through Fail, which keeps the code and
 * message for later readers, while replies that could be read feed the running performance
 * figures.
 */
#include "platform/client/core/request/Transport.h"

#include <algorithm>
#include <utility>

#include "engine/codec/Codec.h"
#include "engine/core/Time.h"
#include "engine/native/Device.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "platform/client/core/VQDebug.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/client/core/request/RequestPolicy.h"

namespace wb::platform {
namespace {

constexpr std::string_view kCompressionFormat = "gz";
constexpr int kAndroidPlatformNumber = 11;
constexpr int kFirstRedirectCode = 300;
constexpr int kBadGateway = 502;
constexpr std::size_t kSeparatorLength = 438;

/// The envelope of a request.
struct RequestFormater {
    // Set for the envelope in the DATA header alone; a payload sent in the form leaves it empty.
    std::optional<VelquinCommonData> mCommon;
    json::Value mMessageData;

    void Fields(json::Visitor& field) {
        field("common", mCommon);
        field("message_data", mMessageData);
    }
};

}  // namespace

// Parses a certificate only when it differs from the last accepted one. The public key decides, so
// a renewed certificate with the same key passes and replaces mAccepted, while a refused one
// leaves mAccepted as it was.
bool CertificateValidator::ValidateCertificate(std::string_view inCertificate) {
    if (inCertificate == mAccepted) return true;
    const auto key = codec::CertificatePublicKeyHex(inCertificate);
    if (!key || !text::EqualsIgnoreCase(*key, mPublicKey)) return false;
    mAccepted = inCertificate;
    return true;
}

Transport::Transport(VelquinRallSDKManager& inManager)
    : ClientFamily(inManager),
      mOperatingSystem(native::Device().operatingSystem),
      mValidator{storage::settings::Text("platform.pinnedKey")} {}

// If the status ends as eFailed here, no transfer was started, and IsDone and
// PostProcessingOfRequest must not be called, since both dereference mTransfer.
void Transport::APICall(ClientRequest& inRequest) {
    // A retried request comes through here again, and an empty body skips Deserialize, so an
    // earlier reply could otherwise pass for the new one.
    inRequest.ForgetReply();
    if (mManager.IsDebugEnabled()) {
        VQDebug::Log(fmt::format("API {} {}", NameOf(inRequest.Endpoint()), static_cast<int>(inRequest.Endpoint())));
        VQDebug::Log("Requested URL : " + mManager.Setup().mServerAddress + "?");
    }
    auto request = BuildRequest(inRequest);
    if (!request) return inRequest.SetStatus(Fail(0, "The request could not be enciphered"));
    // The callback uses mValidator while the transfer lives. mTransfer is declared after it and is
    // therefore destroyed first; keep that order.
    request->certificateCheck = [this](std::string_view certificate) {
        return mValidator.ValidateCertificate(certificate);
    };

    inRequest.SetStatus(RequestStatus::eProcessing);
    // Taken after BuildRequest, so the measured time leaves out serializing and enciphering.
    mSentAt = std::chrono::steady_clock::now();
    mTransfer.emplace(std::move(*request));
}

VelquinCommonData Transport::GetCommonData() const {
    return {.mCompressedFormat = std::string(kCompressionFormat),
            .mLanguage = mManager.CurrentLanguage(),
            .mVersion = std::string(VelquinRallSDKManager::SDKVersion()),
            .mProduct = mManager.Setup().mProductId,
            .mOS = mOperatingSystem,
            .mOS_ID = kAndroidPlatformNumber,
            .mStoreVersion = mManager.GameStoreVersion()};
}

// Gives nullopt if either envelope cannot be enciphered. Both are sealed by the same rule, which
// depends only on the kind.
std::optional<net::Request> Transport::BuildRequest(const ClientRequest& inRequest) const {
    const ServerMessageType kind = inRequest.Endpoint();
    const auto seal = [&](const RequestFormater& envelope) -> std::optional<std::string> {
        std::string text = json::Serialize(envelope);
        if (policy::Lists(policy::kAPIsWithEncryptedRequest, kind)) return mServerAPISecurity.Encrypt(text);
        return text;
    };

    RequestFormater header{.mCommon = GetCommonData()};
    net::Fields form;
    // Listed kinds carry their data in the form field and only the common block in the header. For
    // the others the form stays empty and the header holds both.
    if (policy::Lists(policy::KAPIPayloadToBody, kind)) {
        auto payload = seal({.mMessageData = inRequest.RequestData()});
        if (!payload) return std::nullopt;
        form.emplace_back("extra_data", std::move(*payload));
    } else {
        header.mMessageData = inRequest.RequestData();
    }
    auto data = seal(header);
    if (!data) return std::nullopt;

    const SessionClient& session = mManager.Session();
    auto request = net::Request::PostForm(mManager.Setup().mServerAddress, form);
    request.headers = {{"DATA", std::move(*data)},
                       {"VERSION", std::string(VelquinRallSDKManager::SDKVersion())},
                       {"Authorization", session.HasToken() ? "Bearer " + session.GetToken() : "Bearer invalid"},
                       {"MSGTYPE", std::to_string(static_cast<int>(kind))}};
    request.timeoutSeconds = mManager.TransportSettings().TimeOut();
    return request;
}

void Transport::PostProcessingOfRequest(ClientRequest& inRequest) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - mSentAt).count();
    // This refers into mTransfer, so the reset has to wait until the status has been worked out.
    const net::Response& response = mTransfer->Result();
    inRequest.SetStatus(response.Ok() ? StatusOfReply(inRequest, response, seconds)
                                      : StatusOfError(inRequest, response));
    mTransfer.reset();
    if (mManager.IsDebugEnabled()) VQDebug::Log(std::string(kSeparatorLength, '='));
}

// Records the failure first, even when the result is maintenance. A 502 or a configured code gives
// eServerMaintenance; any other HTTP error gives eFailed and is the only case that updates
// mFailedAPINo.
RequestStatus Transport::StatusOfError(const ClientRequest& inRequest, const net::Response& inResponse) {
    Fail(inResponse.status, inResponse.error);
    Trace(inResponse.IsHttpError() ? "Http error" : "");
    Trace(inResponse.IsNetworkError() ? "Network error" : "");
    Trace(fmt::format("response code {}", inResponse.status));

    if (inResponse.IsHttpError()) {
        if (inResponse.status == kBadGateway ||
            std::ranges::count(Settings().ServerDownOnStatusCodes(), inResponse.status)) {
            return RequestStatus::eServerMaintenance;
        }
        mFailedAPINo = static_cast<int>(inRequest.Endpoint());
    } else if (inResponse.IsNetworkError() && inResponse.status == 0 && inResponse.error == net::kTlsFailureText) {
        return RequestStatus::eServerMaintenance;
    }
    return RequestStatus::eFailed;
}

RequestStatus Transport::StatusOfReply(ClientRequest& inRequest, const net::Response& inResponse, double inSeconds) {
    // A response can be Ok and still be a redirect: 302 ends here as a failure, before its body is
    // decoded.
    if (inResponse.status >= kFirstRedirectCode) return Fail(inResponse.status, "The server has moved");
    const auto text = Decode(inRequest.Endpoint(), inResponse.body);
    if (!text) return Fail(inResponse.status, "The server's reply could not be decoded");
    // An empty body counts as an answer but leaves the request without a reply, and it is not
    // counted in the performance figures.
    if (text->empty()) return RequestStatus::eSuccess;
    try {
        inRequest.Deserialize(*text);
    } catch (const json::Error&) {  // Its text may quote the reply, so it is neither shown nor logged.
        return Fail(inResponse.status, "The server's reply could not be read");
    }
    // Runs before the verdict is examined, so expired and maintenance replies count too. The size
    // is that of the body before unpacking.
    APIPerformance(inRequest, inResponse.body.size(), inSeconds);

    switch (inRequest.StatusCode()) {
        case ServerStatusCode::eSessionExpired:
        case ServerStatusCode::eInvalidToken: return RequestStatus::eExpired;
        case ServerStatusCode::eServerMaintenance: return RequestStatus::eServerMaintenance;
        // Other refusals, such as eNotFound, also become eSuccess; the callback has to check the
        // reply's own status.
        default: return RequestStatus::eSuccess;
    }
}

// An empty string means that there was nothing to decode, nullopt that unpacking or deciphering
// failed. At most one newline is cut from each end, and unpacking comes before deciphering.
std::optional<std::string> Transport::Decode(ServerMessageType inKind, std::string_view inBody) const {
    if (inBody.starts_with('\n')) inBody.remove_prefix(1);
    if (inBody.ends_with('\n')) inBody.remove_suffix(1);
    if (inBody.empty()) return "";
    auto text = codec::Gunzip(inBody);
    if (text && policy::Lists(policy::kAPIsWithEncryptedResponse, inKind)) return mServerAPISecurity.Decrypt(*text);
    return text;
}

// Returns eFailed so that a caller can record and return in one step. A code of 0 means that no
// HTTP status was received.
RequestStatus Transport::Fail(std::int64_t inHttpCode, std::string inMessage) {
    mHttpErrorCode = inHttpCode;
    mHttpErrorMessage = std::move(inMessage);
    Trace(mHttpErrorMessage);
    return RequestStatus::eFailed;
}

float Transport::TotalAPIsServedPerSecond() const {
    const double playTime = Time::Unscaled();
    // With 30 replies after 60 seconds this gives 0.5.
    return playTime < 1 ? 0 : static_cast<float>(static_cast<double>(mTotalAPIsServed) / playTime);
}

void Transport::APIPerformance(ClientRequest& inRequest, std::size_t inBytes, double inSeconds) {
    ++mTotalAPIsServed;
    // Avoids dividing by zero below. Such a reply is counted as served but enters neither the
    // means nor the kilobyte total.
    if (inSeconds <= 0) return;
    const double kilobytes = static_cast<double>(inBytes) / 1024;
    // The number of replies already in the means, taken before the increment. With one earlier
    // reply at 100 KB/s and a new one at 50, the speed becomes (50 + 100 * 1) / 2 = 75.
    const auto earlier = static_cast<double>(mTotalAPIConsideredForPerformace++);
    mTotalKBDownloaded += kilobytes;
    mAPIResponseSpeed = (kilobytes / inSeconds + mAPIResponseSpeed * earlier) / (earlier + 1);
    mAPIAverageResponseTime = (inSeconds + mAPIAverageResponseTime * earlier) / (earlier + 1);

    inRequest.SetAPIPerformanceDetails({inBytes, inSeconds, inRequest.ExecutionTime()});
    if (mManager.IsDebugEnabled())
        VQDebug::LogAPIPerformance(inRequest.Endpoint(), inBytes, inSeconds, inRequest.ExecutionTime());
}

void Transport::Trace(std::string_view inMessage) const {
    if (mManager.IsDebugEnabled()) VQDebug::Log(inMessage);
}

}  // namespace wb::platform
