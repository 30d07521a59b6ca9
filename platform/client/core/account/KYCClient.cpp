/*
 * Sends the player's identity documents or the video check's result to the server and asks for the
 * state of the check. A picture is shrunk, encoded as JPEG and then as Base64 to fit into the
 * request body. Both submissions also run a client step that fetches the data they affect: the
 * wallet after a document's reply, the profile straight after a video result is sent.
 */
#include "platform/client/core/account/KYCClient.h"

#include <algorithm>

#include "engine/codec/Codec.h"

namespace wb::platform {
namespace {

constexpr int kLongestDocumentSide = 1024;  // pixels

std::string ResizeKYCImageBase64String(const ui::Picture* inPicture) {
    // No picture gives an empty string, and the document request is still sent.
    if (!inPicture) return {};
    const int width = inPicture->Width();
    const int height = inPicture->Height();
    const int longest = std::max(width, height);
    // A factor in single precision, cut toward zero: the longest side of some pictures comes out at 1023.
    const float factor =
        longest > kLongestDocumentSide ? 1.0f / (static_cast<float>(longest) * (1.0f / kLongestDocumentSide)) : 1.0f;
    // A side of no pixels could not be encoded.
    const auto shrink = [factor](int side) { return std::max(1, static_cast<int>(factor * static_cast<float>(side))); };
    return codec::Base64Encode(inPicture->Resampled(shrink(width), shrink(height)).EncodeJpeg());
}

}  // namespace

void KYCClient::GetKYCStatus(Reply<KYCStatusServerInfo> inCallback) {
    mQueue.Send(ServerMessageType::eKYCStatus, PlayerAndGame(), std::move(inCallback));
}

void KYCClient::UpdateKYCDoc(const ui::Picture* inPicture, KYCDocument inType, const std::string& inState,
                             const std::string& inName, const std::string& inNumber,
                             Reply<ServerBasicData> inCallback) {
    const KYCDocClientRequest body{.mAccountId = AccountId(),
                                   .mPhoto = ResizeKYCImageBase64String(inPicture),
                                   .mState = inState,
                                   .mDocType = inType,
                                   .mName = inName,
                                   .mDocNo = inNumber};
    mQueue.Send<ServerBasicData>(
        ServerMessageType::eKYCDocSubmission, body,
        [this, inCallback](RequestStatus status, const ServerBasicData* reply) {
            // The caller hears first. The balance is fetched whatever the status was, through the
            // step that `BalanceClient` subscribes to.
            inCallback(status, reply);
            mManager.Run({ClientStep::eGetBalance});  // the wallet carries the state of the check
        });
}

void KYCClient::UpdateVideoKYCDetails(const std::string& inUserId, const std::string& inHash,
                                      Reply<VideoKYCServerResponse> inCallback) {
    mQueue.Send(ServerMessageType::eUpdateSelftKYCDetails,
                KYCUserDetails{.mAccountId = AccountId(), .mUserId = inUserId, .mHash = inHash}, std::move(inCallback));
    // Runs as soon as the request has been handed to the queue, without waiting for its reply.
    mManager.Run({ClientStep::eGetProfile});  // the profile counts the attempts
}

std::string KYCClient::GetNameForDocumentType(KYCDocument inType) const {
    switch (inType) {
        case KYCDocument::eAdhar: return Localized("aadhar");
        case KYCDocument::ePanCard: return Localized("pan");
        case KYCDocument::eVoterID: return Localized("voter_id");
        // `eNone` and unknown numbers have no name.
        default: return {};
    }
}

}  // namespace wb::platform
