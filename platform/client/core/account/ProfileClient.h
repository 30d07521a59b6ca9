#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Picture.h"
#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/account/ProfileRecords.h"

namespace wb::platform {

/// The signed-in player's profile.
class ProfileClient : public ClientFamily {
public:
    explicit ProfileClient(VelquinRallSDKManager& inManager);

    /// Null before the first reply and after a logout.
    const PlayerProfileInfo* PlayerProfileDetails() const {
        return mPlayerProfileDetails ? &*mPlayerProfileDetails : nullptr;
    }
    using PlayerProfileDetailsUpdate = Event<const PlayerProfileInfo*>;
    PlayerProfileDetailsUpdate OnPlayerProfileDetailUpdate;

    /// Fetches the held profile anew, or clears it while nobody is signed in.
    void UpdatePlayerProfileInfo();
    /// These two leave the held profile alone.
    void GetPlayerProfileInfo(Reply<PlayerGamesServerInfo> inCallback);
    void GetPlayerProfileInfo(ServerMessageType inEndpoint, const std::string& inAccountId,
                              Reply<PlayerGamesServerInfo> inCallback);

    /// The account id of `inChanges` is filled in here.
    void EditProfile(EditProfileClientRequest inChanges, Reply<PlayerGamesServerInfo> inCallback);
    /// To remove the picture, pass none and `inDeletePic`.
    void UpdateProfilePhoto(const ui::Picture* inPicture, bool inDeletePic, Reply<ProfilePicServerInfo> inCallback);

    /// Tells the server about the device.
    void SendPlayerCommonDetails();
    void SendPlayerCommonDetails(const std::string& inUID, const std::string& inOS, const std::string& inModel,
                                 Reply<ServerBasicData> inCallback);
    void SendDeltaDNAID(const std::string& inAnalyticsId, int inChannel, Reply<ServerBasicData> inCallback);

    /// Raised as the request is queued, for the engagement reports.
    Event<const EditProfileClientRequest&> OnProfileEditQueued;
    Event<const PlayerCommonDetailsRequest&> OnCommonDetailsQueued;

    ZodiacSign GetZodaicSign(DateTime inBirthDate) const;
    /// For a profile's `DOB`. A text that is no number counts as a date that no sign covers.
    ZodiacSign GetZodaicSign(std::string_view inUnixSeconds) const;
    std::string GetNameFromZodiacSigns(ZodiacSign inSign) const;

private:
    void TakeProfile(RequestStatus inStatus, const PlayerGamesServerInfo* inReply);
    std::string ResizeImageBase64String(const ui::Picture* inPicture) const;

    std::optional<PlayerProfileInfo> mPlayerProfileDetails;
};

}  // namespace wb::platform
