#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "tests/support/platform/PhoneTest.h"

namespace wb::platform {
namespace {

using sandbox::Fault;

constexpr const char* kPhone = "919876543210";

class SigningIn : public test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        OpenPlatform();
    }

    void EnterCode(int code) {
        Type("code", std::to_string(code));
        Tap("verify");
        Rest();
    }

    void WaitForResend() { RunFor(SDK().MirvoSDKSettings().RendOTPWaitTime() + 1.1); }
};

TEST_F(SigningIn, NeedsAMobileNumberAndTheTerms) {
    Type("number", "0987654321");
    EXPECT_EQ(TextOf("number"), "987654321");
    Tap("terms");
    EXPECT_FALSE(CanTap("submit"));
    Type("number", "9876543210");
    EXPECT_TRUE(CanTap("submit"));
    Tap("terms");
    EXPECT_FALSE(CanTap("submit"));

    Tap("terms");
    Tap("submit");
    Tap("agreement/cancel");
    EXPECT_TRUE(CanTap("number"));
    EXPECT_TRUE(server.Received(ServerMessageType::eRegistrationLogin).empty());
    Back();
    EXPECT_FALSE(Host().IsSDKUIVisible());
}

TEST_F(SigningIn, NewPlayerGetsInAfterAWrongCodeAndAResend) {
    AskForCodeByTaps();
    EXPECT_EQ(TextOf("numberLine"), "+91 9876543210");
    EnterCode(server.LastCode(kPhone) == 1111 ? 2222 : 1111);
    EXPECT_EQ(TextOf("flyer"), GetLocalizedString("invalid_otp"));
    EXPECT_FALSE(Host().IsLoggedIn());

    EXPECT_FALSE(IsShown("resend"));
    WaitForResend();
    Tap("resend");
    Rest();
    EXPECT_EQ(TextOf("flyer"), GetLocalizedString("otp_resent"));
    EXPECT_FALSE(CanTap("verify"));
    EXPECT_FALSE(IsShown("resend"));

    EnterCode(server.LastCode(kPhone));
    EXPECT_EQ(Count("rewardPanel/reward"), 2);
    Tap("proceed");
    Rest();
    EXPECT_FALSE(IsShown("RegistrationLoginScreen"));
    EXPECT_NE(Stack().Find(UserinterfaceType::eMainMenu), nullptr);
    ASSERT_NE(Host().PlayerProfile(), nullptr);

    Restart();
    EXPECT_EQ(SDK().AccountId(), server.AccountOf(kPhone));
}

TEST_F(SigningIn, ReturningPlayerChangesAMistypedNumberAndGetsNoGift) {
    const std::string account = server.CreateAccount({.phone = kPhone});
    AskForCodeByTaps("9876543211");
    Back();
    Rest();
    AskForCodeByTaps();
    EnterCode(server.LastCode(kPhone));
    EXPECT_EQ(SDK().AccountId(), account);
    EXPECT_FALSE(IsShown("rewardPanel"));
    EXPECT_TRUE(CanTap("raisedAnchor/proceed"));
}

TEST_F(SigningIn, NoRefusalLocksThePlayerOut) {
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eRegistrationLogin});
    AskForCodeByTaps();
    EXPECT_TRUE(CanTap("number"));

    server.Inject(Fault::Status(201), {.message = ServerMessageType::eRegistrationLogin});
    AskForCodeByTaps();
    Tap("multipleRegistration/contact");
    EXPECT_EQ(openedLinks.size(), 1u);
    Back();
    EXPECT_EQ(TextOf("number"), "");

    AskForCodeByTaps();
    WaitForResend();
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eResendOTP});
    Tap("resend");
    Rest();
    EXPECT_TRUE(CanTap("resend"));

    server.Inject(Fault::Drop(), {.message = ServerMessageType::eResendOTP, .times = sandbox::FaultTarget::kAlways});
    Tap("resend");
    Rest();
    Tap("NoNetworkSDKUI/cancel");
    server.ClearFaults();
    OpenPlatform();
    EXPECT_FALSE(IsShown("stepSpinner"));
    Tap("NoNetworkSDKUI/retry");
    Rest();
    WaitForResend();
    EXPECT_TRUE(CanTap("resend"));
}

TEST_F(SigningIn, StartsAfreshAfterASignOut) {
    SignInByTaps();
    Stack().LeavePlatform();
    SDK().Session().Logout();
    Rest();
    OpenPlatform();
    EXPECT_EQ(TextOf("RegistrationLoginScreen/number"), "");
    EXPECT_EQ(SignInByTaps(), server.AccountOf(kPhone));
}

using SigningInWithAPhone = test::PhoneTest;

TEST_F(SigningInWithAPhone, TheCodeIsReadFromItsSms) {
    OpenPlatform();
    AskForCodeByTaps();
    RunFor(4);
    Rest();
    EXPECT_TRUE(Host().IsLoggedIn());
    EXPECT_TRUE(CanTap("proceed"));
}

}  // namespace
}  // namespace wb::platform
