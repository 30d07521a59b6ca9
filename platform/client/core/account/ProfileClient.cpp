#include "platform/client/core/account/ProfileClient.h"

#include <array>

#include "engine/codec/Codec.h"
#include "engine/text/Text.h"
#include "platform/client/core/ServerClock.h"
#include "platform/client/core/account/DeviceIdentity.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/device/IPlatformUtilities.h"

namespace wb::platform {
namespace {

constexpr std::array kZodiacKeys{"aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
                                 "libra", "scropio", "sagittarius", "capricorn", "aquarius", "pisces"};
constexpr std::size_t kZodiacRowAcrossNewYear = 9;
constexpr ZodiacSign kFallbackSign = ZodiacSign::eAquarius;

}  // namespace

ProfileClient::ProfileClient(VelquinRallSDKManager& inManager) : ClientFamily(inManager) {
    On(ClientStep::eGetProfile).Add(this, &ProfileClient::UpdatePlayerProfileInfo);
    On(ClientStep::eSendCommonDetails).Add(this, [this] { SendPlayerCommonDetails(); });
}

void ProfileClient::UpdatePlayerProfileInfo() {
    if (IsLoggedIn()) return GetPlayerProfileInfo({this, &ProfileClient::TakeProfile});
    mPlayerProfileDetails.reset();
    OnPlayerProfileDetailUpdate.Raise(nullptr);
}

void ProfileClient::TakeProfile(RequestStatus inStatus, const PlayerGamesServerInfo* inReply) {
    if (!IsOk(inStatus, inReply)) return;
    mPlayerProfileDetails = inReply->Details();
    OnPlayerProfileDetailUpdate.Raise(PlayerProfileDetails());
}

void ProfileClient::GetPlayerProfileInfo(Reply<PlayerGamesServerInfo> inCallback) {
    GetPlayerProfileInfo(ServerMessageType::eGetProfileDetails, AccountId(), std::move(inCallback));
}

void ProfileClient::GetPlayerProfileInfo(ServerMessageType inEndpoint, const std::string& inAccountId,
                                         Reply<PlayerGamesServerInfo> inCallback) {
    mQueue.Send(inEndpoint, PlayerGamesRequestInfo{.mAccountId = inAccountId, .mGameId = GameId()},
                std::move(inCallback));
}

void ProfileClient::EditProfile(EditProfileClientRequest inChanges, Reply<PlayerGamesServerInfo> inCallback) {
    inChanges.mAccountId = AccountId();
    mQueue.Send<PlayerGamesServerInfo>(ServerMessageType::eEditProfileDetails, inChanges,
                                       [this, inCallback](RequestStatus status, const PlayerGamesServerInfo* reply) {
                                           TakeProfile(status, reply);
                                           inCallback(status, reply);
                                       });
    OnProfileEditQueued.Raise(inChanges);
}

void ProfileClient::UpdateProfilePhoto(const ui::Picture* inPicture, bool inDeletePic,
                                       Reply<ProfilePicServerInfo> inCallback) {
    const EditProfilePhotoClientRequest body{
        .mAccountId = AccountId(), .mPhoto = ResizeImageBase64String(inPicture), .mDelete = inDeletePic};
    mQueue.Send<ProfilePicServerInfo>(ServerMessageType::eUpdateProfilePhoto, body,
                                      [this, inCallback](RequestStatus status, const ProfilePicServerInfo* reply) {
                                          if (IsOk(status, reply) && mPlayerProfileDetails) {
                                              mPlayerProfileDetails->UpdateProfilePicUrl(reply->PicURL(),
                                                                                         reply->PicHash());
                                              OnPlayerProfileDetailUpdate.Raise(PlayerProfileDetails());
                                          }
                                          inCallback(status, reply);
                                      });
}

std::string ProfileClient::ResizeImageBase64String(const ui::Picture* inPicture) const {
    if (!inPicture) return {};
    const int side = mManager.TransportSettings().ProfilePicSize();
    return codec::Base64Encode(inPicture->Resampled(side, side).EncodeJpeg());
}

void ProfileClient::SendPlayerCommonDetails() {
    const native::DeviceInfo device = native::Device();
    SendPlayerCommonDetails(DeviceUID(), device.operatingSystem, device.model, {});
}

void ProfileClient::SendPlayerCommonDetails(const std::string& inUID, const std::string& inOS,
                                            const std::string& inModel, Reply<ServerBasicData> inCallback) {
    const PlayerCommonDetailsRequest body{.mAccountId = AccountId(),
                                          .mUID = inUID,
                                          .mOS = inOS,
                                          .mModel = inModel,
                                          .mSecureId = mManager.PlatformUtilities().GetAndroidSecureUniqueId()};
    mQueue.Send(ServerMessageType::eSetPlayerDetails, body, std::move(inCallback));
    OnCommonDetailsQueued.Raise(body);
}

void ProfileClient::SendDeltaDNAID(const std::string& inAnalyticsId, int inChannel, Reply<ServerBasicData> inCallback) {
    mQueue.Send(ServerMessageType::eSetPlayerDetails,
                PlayerCommonDetailsRequest{.mAccountId = AccountId(),
                                           .mSecureId = mManager.PlatformUtilities().GetAndroidSecureUniqueId(),
                                           .mAnalyticsId = inAnalyticsId,
                                           .mChannel = inChannel},
                std::move(inCallback));
}

ZodiacSign ProfileClient::GetZodaicSign(DateTime inBirthDate) const {
    const int day = inBirthDate.Month() * 100 + inBirthDate.Day();
    const auto& rows = Settings().MirvoZodiacSignDetials();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool hasBegun = day >= rows[i].FromDateAndMonth();
        const bool hasNotEnded = day <= rows[i].ToDateAndMonthSign();
        if (i == kZodiacRowAcrossNewYear ? hasBegun || hasNotEnded : hasBegun && hasNotEnded) return rows[i].Sign();
    }
    return kFallbackSign;
}

ZodiacSign ProfileClient::GetZodaicSign(std::string_view inUnixSeconds) const {
    const auto seconds = text::ParseInt64(inUnixSeconds);
    return seconds ? GetZodaicSign(LocalTime(*seconds)) : kFallbackSign;
}

std::string ProfileClient::GetNameFromZodiacSigns(ZodiacSign inSign) const {
    const auto index = static_cast<std::size_t>(inSign);
    return Localized(index < kZodiacKeys.size() ? kZodiacKeys[index]
                                                : "sign_" + std::to_string(static_cast<int>(inSign)));
}

}  // namespace wb::platform
