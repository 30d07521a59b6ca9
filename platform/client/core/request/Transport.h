#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/net/Http.h"
#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/storage/RijndaelEncryption.h"

namespace wb::platform {

/// The "common" block of every request.
struct VelquinCommonData {
    std::string mCompressedFormat;
    std::string mLanguage;
    std::string mVersion;
    std::string mProduct;
    std::string mOS;
    int mOS_ID = 0;
    std::string mStoreVersion;

    void Fields(json::Visitor& field) {
        field("compression", mCompressedFormat);
        field("lan", mLanguage);
        field("ver", mVersion);
        field("product", mProduct);
        field("os", mOS);
        field("os_id", mOS_ID);
        field("store_version", mStoreVersion);
    }
};

/// Accepts only the server that holds the pinned key.
class CertificateValidator {
public:
    /// The key is given as the hexadecimal digits of its DER encoding.
    explicit CertificateValidator(std::string inPublicKey) : mPublicKey(std::move(inPublicKey)) {}

    bool ValidateCertificate(std::string_view inCertificate);

private:
    std::string mPublicKey;
    std::optional<std::string> mAccepted;  // every request asks, and parsing costs more than the rest of a request
};

/// Carries one request to the platform server over HTTPS, and turns what comes back into its status and reply.
class Transport : public ClientFamily {
public:
    explicit Transport(VelquinRallSDKManager& inManager);

    /// Starts the transfer and makes the request `eProcessing`; `eFailed` when it cannot be enciphered.
    void APICall(ClientRequest& inRequest);
    bool IsDone() { return mTransfer->IsDone(); }
    void PostProcessingOfRequest(ClientRequest& inRequest);
    void Abandon() { mTransfer.reset(); }

    /// The last failure, for the no-network screen.
    std::int64_t HttpErrorCode() const { return mHttpErrorCode; }
    const std::string& HttpErrorMessage() const { return mHttpErrorMessage; }
    /// The last message that the server refused with an HTTP error.
    int FailedAPINo() const { return mFailedAPINo; }
    /// Whether the last failure was a server without the pinned key, which no connection of the player's mends.
    bool RefusedTheServer() const { return mHttpErrorCode == 0 && mHttpErrorMessage == net::kCertificateRefusedText; }

    double TotalKBDownloaded() const { return mTotalKBDownloaded; }
    /// Means over all replies: kilobytes a second, and seconds.
    double APIResponseSpeed() const { return mAPIResponseSpeed; }
    double APIResponseTime() const { return mAPIAverageResponseTime; }
    /// Replies read per second since the start, 0 in the first second.
    float TotalAPIsServedPerSecond() const;

private:
    VelquinCommonData GetCommonData() const;
    std::optional<net::Request> BuildRequest(const ClientRequest& inRequest) const;
    RequestStatus StatusOfError(const ClientRequest& inRequest, const net::Response& inResponse);
    RequestStatus StatusOfReply(ClientRequest& inRequest, const net::Response& inResponse, double inSeconds);
    std::optional<std::string> Decode(ServerMessageType inKind, std::string_view inBody) const;
    RequestStatus Fail(std::int64_t inHttpCode, std::string inMessage);
    void APIPerformance(ClientRequest& inRequest, std::size_t inBytes, double inSeconds);
    void Trace(std::string_view inMessage) const;

    RijndaelEncryption mServerAPISecurity{/*lockedToDevice*/ false};
    std::string mOperatingSystem;
    CertificateValidator mValidator;
    std::optional<net::Transfer> mTransfer;
    std::chrono::steady_clock::time_point mSentAt;

    std::int64_t mHttpErrorCode = 0;
    std::string mHttpErrorMessage;
    int mFailedAPINo = 0;

    double mTotalKBDownloaded = 0;
    double mAPIResponseSpeed = 0;
    double mAPIAverageResponseTime = 0;
    std::int64_t mTotalAPIConsideredForPerformace = 0;
    std::int64_t mTotalAPIsServed = 0;
};

}  // namespace wb::platform
