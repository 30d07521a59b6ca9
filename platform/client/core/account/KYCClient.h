#pragma once

#include <string>

#include "engine/ui/Picture.h"
#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/account/KYCRecords.h"

namespace wb::platform {

/// The check of the player's identity that larger withdrawals need: by a document, or by video.
class KYCClient : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

    void GetKYCStatus(Reply<KYCStatusServerInfo> inCallback);
    void UpdateKYCDoc(const ui::Picture* inPicture, KYCDocument inType, const std::string& inState,
                      const std::string& inName, const std::string& inNumber, Reply<ServerBasicData> inCallback);
    /// Passes on what the phone's video check answered.
    void UpdateVideoKYCDetails(const std::string& inUserId, const std::string& inHash,
                               Reply<VideoKYCServerResponse> inCallback);

    std::string GetNameForDocumentType(KYCDocument inType) const;
};

}  // namespace wb::platform
