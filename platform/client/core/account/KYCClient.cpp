#include "platform/client/core/account/KYCClient.h"

#include <algorithm>

#include "engine/codec/Codec.h"

namespace wb::platform {
namespace {

constexpr int kLongestDocumentSide = 1024;  // pixels

std::string ResizeKYCImageBase64String(const ui::Picture* inPicture) {
    if (!inPicture) return {};
    const int longest = std::max({inPicture->Width(), inPicture->Height(), kLongestDocumentSide});
    const auto shrink = [longest](int side) { return std::max(1, side * kLongestDocumentSide / longest); };
    return codec::Base64Encode(
        inPicture->Resampled(shrink(inPicture->Width()), shrink(inPicture->Height())).EncodeJpeg());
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
            inCallback(status, reply);
            mManager.Run({ClientStep::eGetBalance});  // the wallet carries the state of the check
        });
}

void KYCClient::UpdateVideoKYCDetails(const std::string& inUserId, const std::string& inHash,
                                      Reply<VideoKYCServerResponse> inCallback) {
    mQueue.Send(ServerMessageType::eUpdateSelftKYCDetails,
                KYCUserDetails{.mAccountId = AccountId(), .mUserId = inUserId, .mHash = inHash}, std::move(inCallback));
    mManager.Run({ClientStep::eGetProfile});  // the profile counts the attempts
}

std::string KYCClient::GetNameForDocumentType(KYCDocument inType) const {
    switch (inType) {
        case KYCDocument::eAdhar: return Localized("aadhar");
        case KYCDocument::ePanCard: return Localized("pan");
        case KYCDocument::eVoterID: return Localized("voter_id");
        default: return {};
    }
}

}  // namespace wb::platform
