#pragma once

#include <map>
#include <string>

#include "platform/client/features/challenges/ChallengeRecords.h"
#include "platform/device/CheckoutRecords.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::test {

/// A phone with a phone book, whose owner answers the permission question and the video check as the test says.
struct PhoneWithContacts : TestDevice {
    platform::PermissionStatus permission = platform::PermissionStatus::ePermissionGranted;
    platform::PermissionStatus answer = platform::PermissionStatus::ePermissionGranted;
    PhoneContacts contacts;
    platform::SelfKycInitResponse videoCheck;
    int settingsOpened = 0;
    int videoChecks = 0;

    platform::PermissionStatus GetPermissionStatus(const std::vector<std::string>&) override { return permission; }
    void RequestPermissionToAccessContactDetails(PermissionAnswered callback) override {
        callback(permission = answer);
    }
    void GetUserContactDetails(ContactsRead callback) override { callback(true, contacts); }
    void OpenAppSetting() override { ++settingsOpened; }
    void InitiateSelfKyc(std::function<void(const platform::SelfKycInitResponse&)> callback) override {
        ++videoChecks;
        callback(videoCheck);
    }
};

/// A test of the platform's main menu.
class MainMenuTest : public PlatformTest {
protected:
    MainMenuTest() { setup.mPlatformUtilities = &phone; }

    /// Signs in a player with money, friends and a past, who has seen the one-time pop-ups.
    void SignInRegular();

    /// Taps a button of the bottom bar.
    void GoTo(const std::string& tab);

    /// A row of the challenge history as the server sends it.
    struct Seat {
        platform::PlayerChallengeStatus status = platform::PlayerChallengeStatus::eCompleted;
        int score = 0;
        bool pro = false;
        const char* time = "1700000000";  // Unix seconds, as the server sends them
    };
    json::Value HistoryRow(platform::ChallengeState state, std::optional<Seat> own, std::optional<Seat> opponent) const;

    /// Makes the server answer every request for the challenge history with these rows.
    void ServeHistory(const json::Array& rows);

    /// The settings as the client holds them now, to change.
    static platform::SDKSettings& Settings();

    PhoneWithContacts phone;
    std::string account;
};

}  // namespace wb::test
