#include "platform/client/core/account/SessionClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "tests/support/platform/PhoneTest.h"

namespace wb::platform {
namespace {

using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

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
    Type("number", "0123450167");
    EXPECT_EQ(TextOf("number"), "67");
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
    const Vec2 flyerHome = Find<ui::Label>("flyer").Offset();
    EnterCode(server.LastCode(kPhone) == 1111 ? 2222 : 1111);
    EXPECT_EQ(TextOf("flyer"), GetLocalizedString("invalid_otp"));
    EXPECT_NE(Find<ui::Label>("flyer").Offset(), flyerHome);
    EXPECT_FALSE(Host().IsLoggedIn());
    server.Inject(Fault::Status(213), {.message = ServerMessageType::eVerifyOTP});
    EnterCode(server.LastCode(kPhone) == 1111 ? 2222 : 1111);
    EXPECT_EQ(TextOf("flyer"), GetLocalizedString("invalid_otp")) << "a second message waits for the first to fade";

    EXPECT_FALSE(IsShown("resend"));
    WaitForResend();
    EXPECT_FALSE(IsShown("flyer"));
    EXPECT_EQ(Find<ui::Label>("flyer").Offset(), flyerHome);  // back where it rests once it has faded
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
    EXPECT_FALSE(CanTap("number"));
    EXPECT_TRUE(CanTap("submit"));
    Tap("submit");
    Tap("agreement/cancel");
    EXPECT_TRUE(CanTap("number"));

    server.Inject(Fault::Status(201), {.message = ServerMessageType::eRegistrationLogin});
    AskForCodeByTaps();
    EXPECT_EQ(TextOf("number"), "");
    EXPECT_TRUE(Find<ui::Field>("number").IsInteractable());
    EXPECT_FALSE(Find<ui::Toggle>("terms").IsInteractable());
    Tap("multipleRegistration/contact");
    EXPECT_EQ(openedLinks.size(), 1u);
    Back();
    EXPECT_TRUE(CanTap("terms"));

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
    EXPECT_FALSE(IsShown("resend"));
    Tap("NoNetworkSDKUI/retry");
    Rest();
    WaitForResend();
    EXPECT_TRUE(CanTap("resend"));
}

TEST_F(SigningIn, TheWaitForAResendGoesOnAfterAClose) {
    AskForCodeByTaps();
    const int wait = SDK().MirvoSDKSettings().RendOTPWaitTime();
    const auto label = [](int seconds) {  // as shown, without its colour
        return GetLocalizedString("otp_timer_desc") + " \n" + GetCustomFormatTime(TimeSpan::FromSeconds(seconds));
    };
    EXPECT_EQ(TextOf("timer"), label(wait));
    RunFor(10.5);
    EXPECT_EQ(TextOf("timer"), label(wait - 10));

    Stack().LeavePlatform();
    Rest();
    RunFor(5);
    OpenPlatform();
    EXPECT_EQ(TextOf("timer"), label(wait - 10));
    RunFor(wait - 10);
    EXPECT_EQ(TextOf("timer"), label(0));
    EXPECT_FALSE(IsShown("resend"));
    RunFor(1);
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

TEST_F(SigningIn, VerifyIsFreedByTheReplyWhateverTheFieldHolds) {
    AskForCodeByTaps();
    server.Inject(Fault::Delay(std::chrono::seconds(1)), {.message = ServerMessageType::eVerifyOTP});
    Type("code", "1234");
    Tap("verify");
    EXPECT_FALSE(CanTap("verify"));
    ASSERT_TRUE(IsShown("finalSpinner"));
    Find<ui::Field>("code").SetText("12");
    EXPECT_FALSE(CanTap("verify"));
    Rest();
    EXPECT_FALSE(IsShown("finalSpinner"));
    EXPECT_EQ(TextOf("flyer"), GetLocalizedString("invalid_otp"));
    EXPECT_EQ(TextOf("code"), "12");
    EXPECT_TRUE(Find<ui::Button>("verify").IsInteractable());
}

// Only a new player gets the rewards, but a first game on an old account opens the panel as well.
TEST_F(SigningIn, WelcomeFitsTheAccount) {
    const struct {
        bool newUser, firstPlay;
        bool panelShown;
        const char* anchor;
        int rewards;
    } cases[] = {
        {true, true, true, "bottomAnchor", 2},
        {false, true, false, "raisedAnchor", 0},
        {false, false, false, "raisedAnchor", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor + std::to_string(c.newUser) + std::to_string(c.firstPlay));
        AskForCodeByTaps();
        const std::string reply =
            fmt::format(R"({{"status": 200, "new_user": {}, "first_play": {}}})", c.newUser, c.firstPlay);
        server.Inject(Fault::Reply(json::Parse(reply)), {.message = ServerMessageType::eVerifyOTP});
        EnterCode(1234);
        EXPECT_EQ(IsShown("rewardPanel"), c.panelShown);
        EXPECT_EQ(Count("rewardPanel/reward"), c.rewards);
        EXPECT_TRUE(IsShown(std::string(c.anchor) + "/proceed"));
        Restart();
        OpenPlatform();
    }
}

// The code is four digits, not led by 0, standing alone in the text, and counts only while it is asked for.
TEST_F(SigningIn, TakesTheCodeFromAnSmsOnlyWhileAskingForIt) {
    const auto verified = [this] {
        std::vector<int> codes;
        for (const auto& request : server.Received(ServerMessageType::eVerifyOTP))
            codes.push_back(request.body["otp"].AsInt());
        return codes;
    };
    AskForCodeByTaps();
    ASSERT_TRUE(device.smsListener);
    const int code = server.LastCode(kPhone);
    for (const char* text : {"Your code is 04821", "Your code is 12345", "Code 0482", "48210 is it", "is it 482"}) {
        device.smsListener(text, true);
        Rest();
    }
    device.smsListener(fmt::format("Your code is {}", code), false);
    Rest();
    EXPECT_THAT(verified(), IsEmpty());
    EXPECT_EQ(TextOf("code"), "");

    Back();
    Rest();
    device.smsListener(fmt::format("Your code is {}", code), true);
    Rest();
    EXPECT_THAT(verified(), IsEmpty());

    AskForCodeByTaps();
    const int fresh = server.LastCode(kPhone);
    const int wrong = fresh == 4821 ? 5821 : 4821;
    device.smsListener(fmt::format("Use {} to sign in, not 0{}", wrong, fresh), true);
    Rest();
    EXPECT_THAT(verified(), ElementsAre(wrong));
    EXPECT_EQ(TextOf("code"), std::to_string(wrong));
    EXPECT_EQ(TextOf("flyer"), GetLocalizedString("invalid_otp"));

    device.smsListener(fmt::format("{} is your code", fresh), true);
    Rest();
    EXPECT_TRUE(Host().IsLoggedIn());
    device.smsListener(fmt::format("{} is your code", fresh), true);
    Rest();
    EXPECT_THAT(verified(), ElementsAre(wrong, fresh));
}

// What the new player's install rewards add up to decides whether the main menu shows them.
TEST_F(SigningIn, InstallRewardsThatComeToNothingReachTheMainMenuAsNone) {
    const std::string account = server.CreateAccount({.phone = kPhone});
    const struct {
        const char* rewards;
        bool shown;
    } cases[] = {
        {R"([{"type": 2, "count": 50}])", true},
        {R"([{"type": 2, "count": 0}])", false},
        {R"([{"type": 2, "count": -5}, {"type": 4, "count": 5}])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        AskForCodeByTaps();
        const std::string reply = fmt::format(
            R"({{"status": 200, "account_id": "{}", "new_user": true, "first_play": true, "install_bonus": {}}})",
            account, c.rewards);
        server.Inject(Fault{.takesEffect = true, .replyData = json::Parse(reply)},
                      {.message = ServerMessageType::eVerifyOTP});
        EnterCode(server.LastCode(kPhone));
        Tap("proceed");
        Rest();
        EXPECT_NE(Stack().Find(UserinterfaceType::eMainMenu), nullptr);
        EXPECT_EQ(Top() == UserinterfaceType::eRewardUI, c.shown);
        Stack().LeavePlatform();
        SDK().Session().Logout();
        Rest();
        OpenPlatform();
    }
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
