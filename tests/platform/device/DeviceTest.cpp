#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/storage/Preferences.h"
#include "platform/client/core/account/LoginClient.h"
#include "platform/client/features/wallet/CashInHandlers.h"
#include "platform/device/AndroidPlatformUtilities.h"
#include "platform/device/bridges/AndroidGoogleSMSRetriever.h"
#include "platform/device/bridges/AndroidPermissions.h"
#include "platform/device/bridges/AndroidReadContactDetails.h"
#include "platform/device/bridges/AndroidUtility.h"
#include "tests/support/platform/PhoneTest.h"

namespace wb::platform {
namespace {

using enum PermissionStatus;
using testing::ElementsAre;
using testing::HasSubstr;

const std::vector<std::string> kContacts{"android.permission.READ_CONTACTS"};

class Device : public test::PhoneTest {
protected:
    static IPlatformUtilities& Utilities() { return Manager().PlatformUtilities(); }

    void Ask(const std::vector<std::string>& names) {
        Utilities().RequestPermission(names, [this](PermissionStatus status) { answers.push_back(status); });
        Frames(2);
    }

    void Choose(std::string_view caption) {
        TapText(caption);
        Frames(2);
    }

    std::vector<PermissionStatus> answers;
};

TEST_F(Device, TheCodeArrivesOnScreenAndAtTheListenerOnce) {
    std::vector<std::string> messages;
    Utilities().AddSMSListener([&](const std::string& message, bool) { messages.push_back(message); });
    for (int round = 0; round < 2; ++round) {
        Manager().Login().RegisterOrLoginWithMobileNo("", "919876543210", {});
        Settle();
        const std::string code = std::to_string(server.LastCode("919876543210"));
        ASSERT_TRUE(RunUntil([&] { return Shows(code); }, 3));
        Frames(2);
        ASSERT_EQ(messages.size(), 1u);
        if (round == 0) {
            EXPECT_THAT(messages[0], HasSubstr(code));
        }
    }
}

// "0" is the phone's word for a listener that gave up; the one answer used, a later message has nobody to reach.
TEST_F(Device, AnSmsAnswerOfZeroIsAFailureAndOnlyTheFirstAnswerCounts) {
    std::vector<std::pair<std::string, bool>> heard;
    AndroidGoogleSMSRetriever::AddSMSListener(
        [&](const std::string& message, bool success) { heard.emplace_back(message, success); });
    for (const char* answer : {"0", "Your code is 1234"}) {
        native::Send(AndroidGoogleSMSRetriever::kObjectName, "OnSMSReceive", answer);
    }
    Frames(2);
    EXPECT_THAT(heard, ElementsAre(std::pair("0", false)));
}

// A phone without WhatsApp: the player is told so, and no invitation goes out.
TEST_F(Device, WithoutWhatsAppOnlyTheToastShows) {
    struct NoWhatsApp final : native::Host {
        bool HasClass(std::string_view className) const override {
            return className == "com.androidutility.utility.AppUtils";
        }
        std::optional<json::Value> Call(std::string_view, std::string_view method,
                                        const json::Array& arguments) override {
            calls.push_back(fmt::format("{} {}", method, json::Value(arguments).ToText()));
            return method == "isAppInstalled" ? json::Value(false) : json::Value();
        }
        void OpenUrl(std::string_view) override {}
        std::vector<std::string> calls;
    } phoneWithout;
    AndroidUtility::InviteOnWhatsApp("Race me", "919876543210");
    EXPECT_THAT(phoneWithout.calls, ElementsAre(R"(isAppInstalled ["com.whatsapp"])",
                                                R"(DisplayToast ["WhatsApp not installed in this device",0])"));
}

TEST_F(Device, APermissionIsAskedUntilItIsBlockedAndTheSettingsLiftThat) {
    EXPECT_EQ(Utilities().GetPermissionStatus(kContacts), ePermissionNotYetAsked);
    Ask(kContacts);
    Back();
    Ask(kContacts);
    Choose("Deny and don't ask again");
    Ask(kContacts);
    EXPECT_FALSE(Shows("Allow"));
    EXPECT_THAT(answers, ElementsAre(ePermissionDenied, ePermissionBlocked, ePermissionBlocked));

    Utilities().OpenAppSetting();
    Frames(2);
    Choose("Allow all");
    Restart();
    EXPECT_EQ(Utilities().GetPermissionStatus(kContacts), ePermissionGranted);
}

TEST_F(Device, ARequestMadeInsideAnAnswerIsAnsweredToo) {
    Utilities().RequestPermission(kContacts, [this](PermissionStatus) {
        Utilities().RequestPermission({"android.permission.READ_SMS"},
                                      [this](PermissionStatus status) { answers.push_back(status); });
    });
    Frames(2);
    Choose("Deny");
    Choose("Allow");
    EXPECT_THAT(answers, ElementsAre(ePermissionGranted));
}

TEST_F(Device, TheForegroundAnswersAPermissionThatThePhoneHasNot) {
    Ask(kContacts);
    for (const char* unreadable : {"", "70000", "granted"}) {
        native::Send(AndroidPermissions::kObjectName, "OnRequestPermissionResults", unreadable);
    }
    Frames(2);
    EXPECT_THAT(answers, testing::IsEmpty());
    GoToBackground();
    ReturnToForeground();
    Choose("Allow");
    EXPECT_THAT(answers, ElementsAre(ePermissionDenied));
}

TEST_F(Device, AnAnswerCountsAsNotYetAskedWhenTheAppHasForgottenAsking) {
    Ask(kContacts);
    storage::prefs::Remove(kContacts.front());
    Choose("Allow");
    EXPECT_THAT(answers, ElementsAre(ePermissionNotYetAsked));
}

TEST_F(Device, ContactsNeedThePermissionAndAReadableList) {
    std::vector<int> counts;
    IPlatformUtilities::PhoneContacts book;
    const auto read = [&] {
        Utilities().GetUserContactDetails([&](bool success, const auto& contacts) {
            counts.push_back(success ? std::ssize(contacts) : -1);
            if (success) book = contacts;
        });
        Frames(3);
    };
    read();
    Ask(kContacts);
    Choose("Allow");
    read();
    // In the phone's own order, numbers as it stores them.
    ASSERT_GT(book.size(), 9u);
    EXPECT_EQ(book[0].first, "+919000000001");
    EXPECT_EQ(book[0].second, "Aarav Mehta");
    EXPECT_EQ(book[8].first, "9812340022");
    EXPECT_EQ(book[9].first, "+919812340033");
    for (const char* answer : {"{broken", ""}) {
        native::Send(AndroidReadContactDetails::kObjectName, "OnRecieveContactDetails", answer);
        read();
    }
    EXPECT_THAT(counts, ElementsAre(-1, testing::Gt(5), -1, -1));
}

TEST_F(Device, OnlyTheLastPickerAnswersWithAPngOrWithAFailure) {
    std::vector<std::string> pictures;
    const auto keep = [&](bool, const std::string&, const std::string& bytes) { pictures.push_back(bytes); };
    Utilities().LaunchProfileImagePicker([](auto&&...) { ADD_FAILURE() << "it was replaced"; });
    Utilities().LaunchKycImagePicker(keep);
    Frames(2);
    Tap("PicturePicker/photo[1]");
    Frames(4);
    Utilities().LaunchProfileImagePicker(keep);
    Frames(2);
    Back();
    Frames(2);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures[0].starts_with("\x89PNG"));
    EXPECT_EQ(pictures[1], "");
}

TEST_F(Device, TheDatePickerOpensOnTodayAndKeepsTheDayWithinItsMonth) {
    std::vector<std::string> dates;
    const auto open = [&] {
        Utilities().OpenNativeDateSelect([&](DateTime date) { dates.push_back(date.ToString("yyyy-MM-dd")); });
        Frames(2);
    };
    open();
    Choose("Cancel");
    open();
    Choose("OK");
    open();
    Find<ui::DropDown>("DatePicker/day").SetIndex(30);
    Find<ui::DropDown>("DatePicker/year").SetIndex(26);
    Find<ui::DropDown>("DatePicker/month").SetIndex(1);
    Choose("OK");
    EXPECT_THAT(dates, ElementsAre("2026-03-14", "2000-02-29"));
}

TEST_F(Device, ALinkThatOpenedTheAppIsGivenOnce) {
    phone->OpenApp({}, "https://example.com/offer");
    EXPECT_EQ(Utilities().GetDeepLinkData(), "https://example.com/offer");
    EXPECT_EQ(Utilities().GetDeepLinkData(), std::nullopt);
}

TEST_F(Device, KeyboardEventsAreRelayedOnce) {
    std::vector<int> heights;
    Utilities().OnNativeShowKeyboard.Add(phone.Get(), [&](bool, int height) { heights.push_back(height); });
    Utilities().SetUpNativeKeyboardCallbacks();
    Utilities().SetUpNativeKeyboardCallbacks();
    native::Send("NativeKeyboard", "OnShowKeyboard", R"({"show": true, "height": 700})");
    Frame();
    EXPECT_THAT(heights, ElementsAre(700));
    EXPECT_EQ(Utilities().GetNativeKeyboardSize(), 0);
}

TEST_F(Device, OnlyAPaidCheckoutOfEitherGatewayFillsTheWallet) {
    const std::string player = SignIn();
    PayTmCashInHandler paytm;
    RazorPayCashInHandler razorpay;
    double expected = 0;
    for (ICashInSdkHandler* gateway : std::initializer_list<ICashInSdkHandler*>{&paytm, &razorpay}) {
        for (const std::string ending : {"pay", "fail", "abandon"}) {
            SCOPED_TRACE(ending);
            std::optional<CashInTransactionStatus> status;
            gateway->MakeCashInTransaction(50, kNoExclusivePack,
                                           [&](const CashInResult& result) { status = result.CashInStatus(); });
            Rest();
            EXPECT_EQ(TextOf("CheckoutPage/amount"), "₹50.00");
            EXPECT_TRUE(Loop::Current().IsInBackground());
            Tap("CheckoutPage/" + ending);
            ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
            Rest();
            EXPECT_FALSE(Loop::Current().IsInBackground());
            if (ending == "pay") expected += 50;
            EXPECT_EQ(*status == CashInTransactionStatus::eTransactionSuccess, ending == "pay");
            EXPECT_EQ(server.WalletOf(player).deposit, expected);
        }
    }
}

TEST_F(Device, TheVideoCheckAnswersWithAUserAndAHash) {
    SelfKycInitResponse answer;
    int answers = 0;
    Utilities().InitiateSelfKyc([&](const SelfKycInitResponse& response) {
        answer = response;
        ++answers;
    });
    Frames(2);
    native::Send("AndroidSelfKyc", "OnSelfKycInitiatedCallBack", "{broken");
    Frames(1);
    EXPECT_EQ(answers, 0);
    Choose("Fail the check");
    EXPECT_EQ(answers, 1);
    EXPECT_NE(answer.mUserId.value_or(""), "");
    EXPECT_TRUE(answer.mHash.value_or("").starts_with("rejected")) << answer.mHash.value_or("");
}

class NoPlugins : public test::HeadlessTest {};

TEST_F(NoPlugins, TheStubServesAndTheBridgesFailAtOnce) {
    IPlatformUtilities& stub = AddPlatformUtilities(Object::Create("Host"));
    std::vector<std::string> heard;
    stub.RequestPermission(
        kContacts, [&](PermissionStatus status) { heard.push_back(fmt::format("{}", static_cast<int>(status))); });
    stub.RequestPermissionToAccessContactDetails(
        [&](PermissionStatus status) { heard.push_back(fmt::format("{}", static_cast<int>(status))); });
    stub.GetUserContactDetails(
        [&](bool success, const auto& contacts) { heard.push_back(fmt::format("{} {}", success, contacts.size())); });
    stub.AddSMSListener(
        [&](const std::string& message, bool success) { heard.push_back(fmt::format("'{}' {}", message, success)); });
    stub.OpenNativeDateSelect([&](DateTime date) { heard.push_back(date.ToString("yyyy-MM-dd HH:mm")); });
    stub.LaunchProfileImagePicker([&](auto&&...) { heard.push_back("picked"); });
    stub.InitiateSelfKyc([&](auto&&) { heard.push_back("checked"); });
    EXPECT_THAT(heard, ElementsAre("1", "1", "false 0", "'' false", "1993-03-13 00:00"));
    EXPECT_EQ(stub.GetPermissionStatus(kContacts), ePermissionGranted);
    EXPECT_EQ(stub.GetDeepLinkData(), "");
    EXPECT_FALSE(stub.IsAppInstalled("com.whatsapp"));
    EXPECT_EQ(stub.GetNativeKeyboardSize(), 0);
    EXPECT_EQ(stub.GetAndroidSecureUniqueId(), "");

    AndroidPlatformUtilities& bridged = Spawn<AndroidPlatformUtilities>();
    int failures = 0;
    bridged.RequestPermission(kContacts, [&](PermissionStatus status) { failures += status == ePermissionBlocked; });
    bridged.LaunchProfileImagePicker([&](bool success, auto&&...) { failures += !success; });
    bridged.GetUserContactDetails([&](bool success, auto&&) { failures += !success; });
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(bridged.GetAndroidSecureUniqueId(), "");
}

}  // namespace
}  // namespace wb::platform
