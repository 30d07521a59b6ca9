#pragma once

#include <string>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/core/account/LoginRecords.h"

namespace wb::platform {

/// Registration and login, which are one road: the server sends a one-time password and the player sends it back.
/// A mobile number is given with its country prefix: "919876543210".
class LoginClient : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

    void RegisterOrLogin(const std::string& inName, const std::string& inUserId,
                         Reply<RegistrationLoginServerInfo> inCallback);
    void RegisterOrLoginWithMobileNo(const std::string& inName, const std::string& inMobileNo,
                                     Reply<ServerBasicData> inCallback) {
        RegisterOrLogin(inName, inMobileNo, std::move(inCallback));
    }
    void RegisterOrLoginWithEmailId(const std::string& inName, const std::string& inEmailId,
                                    Reply<ServerBasicData> inCallback) {
        RegisterOrLogin(inName, inEmailId, std::move(inCallback));
    }

    void ResendOTP(const std::string& inMobileNo, const std::string& inName, Reply<ServerBasicData> inCallback);
    /// The player is signed in by the time a reply of status 200 reaches the callback.
    /// The state and the birth date are not sent.
    void VerifyOTP(int inOTP, const std::string& inMobileNo, const std::string& inCountry, const std::string& inState,
                   const std::string& inDOB, Reply<UserBasicInfo> inCallback);
    void GetDOBDetails(const std::string& inMobileNo, Reply<DOBDetailsServerResponse> inCallback);

    /// For when the registration screens are done: loads everything that belongs to the account.
    void PlayerRegistrationSucessful();
};

}  // namespace wb::platform
