/*
 * Carries a sign-in by one-time password: ask for a password, have it sent again if needed, then
 * verify it. The requests name the player by `mUserId`, which holds the mobile number in all but
 * `RegisterOrLogin`, where the caller's id is passed on. A verified password marks the session and
 * saves its credentials. `PlayerRegistrationSucessful` is a separate call that loads the player's
 * data; verifying does not trigger it.
 */
#include "platform/client/core/account/LoginClient.h"

#include "platform/client/core/account/DeviceIdentity.h"
#include "platform/client/core/account/SessionClient.h"
#include "platform/device/IPlatformUtilities.h"

namespace wb::platform {

void LoginClient::RegisterOrLogin(const std::string& inName, const std::string& inUserId,
                                  Reply<RegistrationLoginServerInfo> inCallback) {
    // The device is identified twice, by `DeviceUID()` and by the secure id. `DeviceUID()` can
    // change when the player changes the tracking permission, as it then switches between the
    // advertising id and the unique id.
    mQueue.Send(ServerMessageType::eRegistrationLogin,
                RegistrationLoginRequestData{.mUserId = inUserId,
                                             .mName = inName,
                                             .mGameId = GameId(),
                                             .mUID = DeviceUID(),
                                             .mSecureId = mManager.PlatformUtilities().GetAndroidSecureUniqueId()},
                std::move(inCallback));
}

void LoginClient::ResendOTP(const std::string& inMobileNo, const std::string& inName,
                            Reply<ServerBasicData> inCallback) {
    // The device ids are left at their defaults here; registration and verification fill them in.
    mQueue.Send(ServerMessageType::eResendOTP,
                RegistrationLoginRequestData{.mUserId = inMobileNo, .mName = inName, .mGameId = GameId()},
                std::move(inCallback));
}

void LoginClient::VerifyOTP(int inOTP, const std::string& inMobileNo, const std::string& inCountry,
                            const std::string& /*inState*/, const std::string& /*inDOB*/,
                            Reply<UserBasicInfo> inCallback) {
    // Designated initializers must follow the order in which the members are declared, so a new
    // field has to be placed accordingly.
    const VerifyOtpClientData body{.mOTP = inOTP,
                                   .mAppSecret = mManager.Setup().mAppSecret,
                                   .mUserId = inMobileNo,
                                   .mUID = DeviceUID(),
                                   .mGameId = GameId(),
                                   .mCountry = inCountry,
                                   .mSecureId = mManager.PlatformUtilities().GetAndroidSecureUniqueId()};
    mQueue.Send<UserBasicInfo>(ServerMessageType::eVerifyOTP, body,
                               [this, inCallback](RequestStatus status, const UserBasicInfo* reply) {
                                   // A failed or refused verification leaves the session
                                   // untouched; the caller still gets the status and the reply.
                                   if (IsOk(status, reply)) {
                                       mManager.Session().SetVerificationSucessful();
                                       // Saved after the session is marked as verified, and before
                                       // the callback, so the caller finds both done.
                                       mManager.Session().SaveCredentials();
                                   }
                                   inCallback(status, reply);
                               });
}

void LoginClient::GetDOBDetails(const std::string& inMobileNo, Reply<DOBDetailsServerResponse> inCallback) {
    mQueue.Send(ServerMessageType::eGetDOBDetails,
                RegistrationLoginRequestData{.mUserId = inMobileNo, .mGameId = GameId()}, std::move(inCallback));
}

void LoginClient::PlayerRegistrationSucessful() {
    using enum ClientStep;
    // Each step reaches the families subscribed to it. `eGetBalance`, for one, ends in
    // `BalanceClient::UpdateBalanceInfo`, which sends nothing while nobody is signed in, so call
    // this after a successful sign-in.
    mManager.Run({eRefreshToken, eGetSavedData, eGetQuests, eGetBalance, eGetProfile, eGetFriends});
}

}  // namespace wb::platform
