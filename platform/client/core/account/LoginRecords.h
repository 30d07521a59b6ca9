#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/client/core/account/ProfileRecords.h"

namespace wb::platform {

struct RegistrationLoginRequestData : ClientRequestData {
    std::string mUserId;  // the mobile number or e-mail address
    std::string mName;
    std::string mGameId;
    bool mAutoOtp = true;
    std::string mUID;
    std::string mSecureId;

    void Fields(json::Visitor& field) {
        field("user_id", mUserId);
        field("name", mName);
        field("game_id", mGameId);
        field("auto_otp", mAutoOtp);
        field("uid", mUID);
        field("secure_id", mSecureId);
    }
};

/// The body of a verification, and of a token refresh.
struct VerifyOtpClientData : ClientRequestData {
    std::optional<int> mOTP;  // optional so that the refresh's 0 is written
    std::string mAccountId;
    std::string mAppSecret;
    std::string mUserId;
    std::string mUID;
    std::string mGameId;
    std::string mCountry;
    std::string mSecureId;
    std::string mIdentifier;

    void Fields(json::Visitor& field) {
        field("otp", mOTP);
        field("account_id", mAccountId);
        field("app_secret", mAppSecret);
        field("user_id", mUserId);
        field("uid", mUID);
        field("game_id", mGameId);
        field("country", mCountry);
        field("secure_id", mSecureId);
        field("identifier", mIdentifier);
    }
};

struct SessionValidityInfo : ServerBasicData, IServerTime {
    std::int64_t mServerTime = 0;  // Unix seconds

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("server_time", mServerTime);
    }

    std::int64_t ServerTimeStamp() const override { return mServerTime; }
};

struct RefreshTokenServerInfo : ServerBasicData, ISessionToken, IServerTime {
    std::string mToken;
    bool mCashInEnabled = false;
    std::int64_t mServerTime = 0;  // Unix seconds
    int mExpiry = 0;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("token", mToken);
        field("enable_cashin", mCashInEnabled);
        field("server_time", mServerTime);
        field("tkn_exp", mExpiry);
    }

    const std::string& Token() const override { return mToken; }
    bool CashInEnabled() const override { return mCashInEnabled; }
    std::int64_t ServerTimeStamp() const override { return mServerTime; }
    int ExpiryDurationInMinutes() const override { return mExpiry; }
};

struct RegistrationLoginServerInfo : RefreshTokenServerInfo {
    std::string mAccountId;  // not the player's yet: only the verification signs in

    void Fields(json::Visitor& field) override {
        RefreshTokenServerInfo::Fields(field);
        field("account_id", mAccountId);
    }
};

/// What the server already knows of a mobile number.
struct DOBDetailsServerResponse : ServerBasicData {
    std::string mState;
    std::string mDOB;

    void Fields(json::Visitor& field) override {
        ServerBasicData::Fields(field);
        field("state", mState);
        field("dob", mDOB);
    }

    const std::string& State() const { return mState; }
    const std::string& DOB() const { return mDOB; }
};

/// What the registration screen learns from a verification.
class VerifyOTPResponse : public ServerBasicData {
public:
    explicit VerifyOTPResponse(const UserBasicInfo& inInfo)
        : ServerBasicData(inInfo),
          mNewUser(inInfo.mNewUser),
          mFirstPlay(inInfo.mFirstPlay),
          mOnlyGamify(inInfo.mOnlyGamify),
          mInstallReward(inInfo.mInstallReward) {}

    bool NewUser() const { return mNewUser; }
    bool FirstPlayingForFirstTime() const { return mFirstPlay; }
    bool OnlyGamify() const { return mOnlyGamify; }
    const std::vector<WonReward>& InstallRewards() const { return mInstallReward; }

private:
    bool mNewUser;
    bool mFirstPlay;
    bool mOnlyGamify;
    std::vector<WonReward> mInstallReward;
};

}  // namespace wb::platform
