/*
 * Covers the refer-and-earn screen and the special code pop-up. Some tests act on the sandbox
 * server and wait for the client to learn of it; others raise a hand-made profile on the host, so
 * that tier rows, cash labels and buttons are redrawn without a profile request. Where a test
 * changes the server's settings, it has the client fetch them before it raises the next profile.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/client/core/account/ProfileClient.h"
#include "platform/client/core/config/ConfigClient.h"
#include "platform/ui/events/SDKEvents.h"
#include "platform/ui/payloads/MenuPayloads.h"
#include "tests/support/menu/MainMenuTest.h"
#include "tests/support/platform/PhoneTest.h"

namespace wb::platform {
namespace {

class Referrals : public test::PhoneTest {
protected:
    void SetUp() override {
        PhoneTest::SetUp();
        player = SignIn();
    }

    void EnterSpecialCode(std::string_view code) {
        Type("YoutubeSpecialCodeUI/code", code);
        Tap("YoutubeSpecialCodeUI/submit");
        Rest();
    }

    /// How much of a button's caption shows.
    double CaptionAlpha(std::string_view path) {
        // A button that can be tapped counts as fully visible; for a disabled one the caption's
        // strength is read from its disabledOpacity property.
        return CanTap(path) ? 1 : std::stod(PropertyOf(path, "disabledOpacity"));
    }

    std::string player;
};

TEST_F(Referrals, AFriendWhoUsesTheCodeReachesATierAndTheWallet) {
    Show(UserinterfaceType::eReferAndEarnUI);
    EXPECT_FALSE(CanTap("withdraw"));
    Tap("copy");
    Rest();
    const std::string code = GetWindow().Clipboard();
    ASSERT_EQ(code, TextOf("ReferAndEarnUI/code"));

    const std::string companion = server.CreateAccount();
    const auto body = json::Value::Object({{"code", code}});
    // The companion sends the code through both claim messages, straight to the server; the client
    // learns of it by the two refreshes that follow.
    server.Ask(companion, ServerMessageType::eClaimReferralCode, body);
    server.Ask(companion, ServerMessageType::eClaimYoutubeReferralCode, body);
    SDK().Profile().UpdatePlayerProfileInfo();
    Host().GetBalanceInfo();
    RunFor(5);
    Rest();

    EXPECT_EQ(Count("ReferAndEarnUI/tick"), 1);
    EXPECT_EQ(TextOf("ReferralRewardInfoScrollElement[1]/count"), "1/3");
    EXPECT_EQ(TextOf("current/cash"), "₹10");
    EXPECT_EQ(Host().UserWalletInfo().GetBalance(VirtualCurrency::eCash), 10);
    EXPECT_TRUE(CanTap("withdraw"));
}

TEST_F(Referrals, AMembersLongerListGetsItsRowsAndCashFillsTheStagesInTurn) {
    Show(UserinterfaceType::eReferAndEarnUI);
    EXPECT_EQ(Count("ReferralRewardInfoScrollElement"), 4);

    PlayerProfileInfo member;
    member.mIsYoutuber = true;
    member.mYoutuberReferralCount = 25;
    member.mYoutuberCash = 250.9f;
    Host().OnPlayerProfileDetailUpdate.Raise(&member);
    EXPECT_EQ(Count("ReferralRewardInfoScrollElement"), 7);
    // Cash of 250.9 fills the stages in order: 100 went to what comes before, and the remaining
    // 150.9 shows as 150 of 500.
    EXPECT_EQ(Find<ui::Label>("ReferralRewardInfoScrollElement[4]/count").Text(), "150/500");
    EXPECT_EQ(TextOf("total/cash"), "₹600");

    // A null profile is accepted: the list falls back to the four normal rows and the code can't
    // be copied.
    Host().OnPlayerProfileDetailUpdate.Raise(nullptr);
    EXPECT_EQ(Count("ReferralRewardInfoScrollElement"), 4);
    EXPECT_FALSE(CanTap("copy"));
}

// With prize stages and no programme tier list, the withdraw button keeps the state that it had; an empty list
// disables it as a list with no tier reached does.
TEST_F(Referrals, OnlyTheProgrammesTiersSetItsWithdrawButton) {
    Show(UserinterfaceType::eReferAndEarnUI);
    PlayerProfileInfo member;
    member.mIsYoutuber = true;
    member.mYoutuberReferralCount = 25;
    // Order matters, as a case can inherit the button from the one before. The second keeps the
    // true left by the first; the fourth sets it back to true, as 25 referrals pass its tier of 5;
    // the last has neither tiers nor stages and turns it off.
    const struct {
        const char* settings;
        bool canWithdraw;
    } cases[] = {{"{}", true},
                 {R"({"u_referral_rewards": null})", true},
                 {R"({"u_referral_rewards": []})", false},
                 {R"({"u_referral_rewards": [{"r_count": 5, "type": 4, "reward_count": 10}]})", true},
                 {R"({"u_referral_rewards": null, "u_tournament_rewards": []})", false}};
    for (const auto& each : cases) {
        server.ChangeSettings(json::Parse(each.settings));
        Manager().Config().UpdateSettings();
        Settle();
        Host().OnPlayerProfileDetailUpdate.Raise(&member);
        EXPECT_EQ(CanTap("withdraw"), each.canWithdraw) << each.settings;
        EXPECT_DOUBLE_EQ(CaptionAlpha("withdraw"), each.canWithdraw ? 1 : 0.33) << each.settings;
    }
    PlayerProfileInfo nobody;  // no tier reached: the normal button is disabled, its label not dimmed
    Host().OnPlayerProfileDetailUpdate.Raise(&nobody);
    EXPECT_FALSE(CanTap("withdraw"));
    EXPECT_DOUBLE_EQ(CaptionAlpha("withdraw"), 1);
}

// Normal rows left over from a longer tier list are hidden; the programme's tier and stage rows stay as they were.
TEST_F(Referrals, AShorterTierListHidesTheSurplusNormalRowsButNotTheProgrammes) {
    Show(UserinterfaceType::eReferAndEarnUI);
    // tiers(3) gives thresholds 5, 10 and 15 with rewards 10, 20 and 30; tiers(1) gives just 5
    // with 10.
    const auto tiers = [](int count) {
        json::Array list;
        for (int i = 1; i <= count; ++i)
            list.push_back(json::Value::Object({{"r_count", i * 5}, {"type", 4}, {"reward_count", i * 10}}));
        return json::Value(list);
    };
    PlayerProfileInfo member;
    member.mIsYoutuber = true;
    member.mYoutuberReferralCount = 5;
    member.mYoutuberCash = 250.9f;
    PlayerProfileInfo player;
    player.mCurrentReferralCount = 5;
    const struct {
        int tiers;
        const char* stages;
    } rounds[] = {{3, "[100, 200]"}, {1, "[100]"}};
    // The long lists come first and the short ones second, so that the second round finds surplus
    // rows on the screen.
    for (const auto& round : rounds) {
        server.ChangeSettings(json::Value::Object({{"referral_rewards", tiers(round.tiers)},
                                                   {"u_referral_rewards", tiers(round.tiers)},
                                                   {"u_tournament_rewards", json::Parse(round.stages)}}));
        Manager().Config().UpdateSettings();
        Settle();
        Host().OnPlayerProfileDetailUpdate.Raise(&player);
        EXPECT_EQ(Count("ReferralRewardInfoScrollElement"), round.tiers) << round.stages;
        Host().OnPlayerProfileDetailUpdate.Raise(&member);
        // The count stays 5 in the second round too, although the settings then hold one tier and
        // one stage.
        EXPECT_EQ(Count("ReferralRewardInfoScrollElement"), 3 + 2) << "three programme tiers, then two stages";
    }
    EXPECT_EQ(Find<ui::Label>("ReferralRewardInfoScrollElement[0]/count").Text(), "5/5");
    EXPECT_EQ(Find<ui::Label>("ReferralRewardInfoScrollElement[1]/count").Text(), "5/10") << "from the earlier list";
    EXPECT_EQ(Find<ui::Label>("ReferralRewardInfoScrollElement[3]/count").Text(), "100/100");
    // The first round gave 100 of the 250.9 to the first stage and left 150.9, shown as 150, for
    // the second.
    EXPECT_EQ(Find<ui::Label>("ReferralRewardInfoScrollElement[4]/count").Text(), "150/200") << "from the earlier list";
    // Rows left from the first round add nothing: 10 for the tier reached plus 100 for the stage
    // filled makes 110.
    EXPECT_EQ(TextOf("total/cash"), "₹110") << "the reached programme tier and the first stage";
    EXPECT_TRUE(IsShown("specialElement_2"));
    EXPECT_TRUE(IsShown("specialElementStages_1"));
}

TEST_F(Referrals, TheFirstTierNotReachedBecomesTheLastWholeRowInView) {
    Show(UserinterfaceType::eReferAndEarnUI);
    const auto& list = Find<ui::ScrollView>("ReferAndEarnUI/tiers");
    const float row = Find<ui::Widget>("ReferralRewardInfoScrollElement[0]").Size().y;
    const int visible = static_cast<int>(std::floor(list.Size().y / row));
    ASSERT_EQ(visible, 3) << "the case below needs the fourth tier out of view";

    PlayerProfileInfo player;
    player.mCurrentReferralCount = 3;  // the first tier not reached is the third, which is in view
    Host().OnPlayerProfileDetailUpdate.Raise(&player);
    Rest();
    EXPECT_EQ(list.Scrolled().y, 0);

    // With 5 referrals the fourth tier is the first not reached, one row below the three in view.
    player.mCurrentReferralCount = 5;
    Host().OnPlayerProfileDetailUpdate.Raise(&player);
    Rest();
    // Moving the fourth row to the bottom takes one row's height plus a fixed amount; a list that
    // can't scroll that far stops at its end.
    EXPECT_FLOAT_EQ(list.Scrolled().y, std::min(row + 29.59f, list.ScrollRange().y));
}

// The first refusal leaves the player where they were; the next tap on invite goes to the
// explainer.
TEST_F(Referrals, RefusedContactsLeadToTheExplainer) {
    Show(UserinterfaceType::eReferAndEarnUI);
    Tap("invite");
    Rest();
    TapText("Deny");
    Rest();
    EXPECT_EQ(Top(), UserinterfaceType::eReferAndEarnUI);
    Tap("invite");
    EXPECT_EQ(Top(), UserinterfaceType::ePermissionUI);
}

TEST_F(Referrals, ASpecialCodeIsASuccessOnlyWhenItsClaimIs) {
    Show(UserinterfaceType::eYoutuberSpecailCodeUI);
    // Dashes and spaces are dropped from the input, so nothing is left to submit.
    Type("YoutubeSpecialCodeUI/code", "-- ");
    EXPECT_FALSE(CanTap("submit"));
    EXPECT_DOUBLE_EQ(CaptionAlpha("YoutubeSpecialCodeUI/submit"), 0.25);
    Type("YoutubeSpecialCodeUI/code", "pz1");
    EXPECT_DOUBLE_EQ(CaptionAlpha("YoutubeSpecialCodeUI/submit"), 1);
    auto& field = Find<ui::Field>("YoutubeSpecialCodeUI/code");
    for (const char* wrong : {"ANANYA", "PZNOBODY"}) {
        EnterSpecialCode(wrong);
        EXPECT_EQ(TextOf("error"), GetLocalizedString("u_code_invalid"));
        EXPECT_EQ(field.GetColor(), Color::FromHex("FF6E80")) << wrong;
        field.SetFocus(true);
        Rest();
        EXPECT_EQ(field.GetColor(), Color::FromHex("FFFFFF")) << "selecting the rejected code to edit it";
    }
    // Two wrong codes led to one request, so one of them was refused without asking the server.
    EXPECT_EQ(server.Received(ServerMessageType::eCheckReferralCodeValidity).size(), 1u);

    // The leading dashes and the outer spaces disappear, while the small letters are kept in the
    // field and in the request.
    EnterSpecialCode("--  pzananya ");
    EXPECT_EQ(field.Text(), "pzananya");
    EXPECT_THAT(json::Write(server.Received(ServerMessageType::eCheckReferralCodeValidity).back().body),
                testing::HasSubstr(R"("pzananya")"))
        << "sent as typed";
    EXPECT_TRUE(Shows("Ananya"));
    EXPECT_EQ(server.WalletOf(player).tokens, 50);
    EXPECT_EQ(Host().UserWalletInfo().GetBalance(VirtualCurrency::eRallToken), 50);
    Tap("done");
    Rest();

    // The same player enters the code again, now in capitals; this time it is the claim that
    // fails, with its own message and no success view.
    Show(UserinterfaceType::eYoutuberSpecailCodeUI);
    EnterSpecialCode("PZANANYA");
    EXPECT_EQ(TextOf("error"), GetLocalizedString("u_code_claim_failed"));
    EXPECT_FALSE(IsShown("success"));
}

// Reports what the pop-up showed when the accepted code reached the event bus.
class CodeWatch : public IMirvoSDKEventObserver {
public:
    explicit CodeWatch(std::function<bool()> inSuccessShown) : mSuccessShown(std::move(inSuccessShown)) {}
    void OnClaimRewardForOneWhoUsesTheReferCode(const std::string& inReferCode, bool isAutoFillRefCode,
                                                const std::string& inSpecialCode) override {
        // The pop-up is looked at during the callback itself; asking afterwards would find the
        // success view even if the event had come too early.
        seen.push_back(fmt::format("{} {} {} {}", inReferCode, isAutoFillRefCode, inSpecialCode, mSuccessShown()));
    }
    std::vector<std::string> seen;

private:
    std::function<bool()> mSuccessShown;
};

TEST_F(Referrals, AnAcceptedCodeIsReportedOnceTheSuccessShows) {
    for (const bool hasClaimedReward : {false, true}) {
        SCOPED_TRACE(hasClaimedReward);
        const auto watch = std::make_shared<CodeWatch>([this] { return IsShown("YoutubeSpecialCodeUI/success"); });
        Host().RegisterForMirvoSDKEvents(watch);
        const std::size_t claims = server.Received(ServerMessageType::eClaimReferralCode).size();
        Show(UserinterfaceType::eYoutuberSpecailCodeUI, MainMenuData{.mHasClaimedReward = hasClaimedReward});
        EnterSpecialCode("pzananya");
        EXPECT_TRUE(IsShown("YoutubeSpecialCodeUI/success"));
        // In order: refer code, auto-fill flag, special code, and whether the success view was up.
        // A single entry also proves a single report.
        EXPECT_EQ(watch->seen, std::vector<std::string>{"NA false pzananya true"});
        EXPECT_EQ(server.Received(ServerMessageType::eClaimReferralCode).size(), claims + (hasClaimedReward ? 0 : 1))
            << "a reward claimed before claims nothing";
        Tap("done");
        Rest();
    }
}

using SpecialCodeFromTheWallet = test::MainMenuTest;

TEST_F(SpecialCodeFromTheWallet, OnceACodeIsAcceptedEveryLaterClosingTellsSo) {
    SignInRegular();
    OpenPlatform();
    GoTo("wallet");
    Rest();
    ui::Widget& entry = Find<ui::Widget>("MainMenuWallet/specialCode");
    const auto enterAndClose = [&](std::string_view code, const char* closeButton) {
        // An accepted code hides the entry, so it is shown again by hand to allow another visit.
        entry.Show();
        Tap("MainMenuWallet/specialCode");
        Rest();
        if (!code.empty()) {
            Type("YoutubeSpecialCodeUI/code", code);
            Tap("YoutubeSpecialCodeUI/submit");
            Rest();
        }
        Tap(fmt::format("YoutubeSpecialCodeUI/{}", closeButton));
        Rest();
    };
    enterAndClose("", "cancel");
    EXPECT_TRUE(entry.IsVisible()) << "nothing accepted yet";
    enterAndClose("pzananya", "done");
    EXPECT_FALSE(entry.IsVisible());
    // Nothing is entered this time, yet closing hides the entry that was shown again just before:
    // the earlier acceptance still counts.
    enterAndClose("", "cancel");
    EXPECT_FALSE(entry.IsVisible());
}

}  // namespace
}  // namespace wb::platform
