/*
 * Runs the main menu of a signed-in client against the test server and checks which screen ends up
 * on top, which panel is current and what was sent. Preferences, settings and canned replies are
 * put in place before the menu opens, because the offers under test are decided as it opens.
 * Leaving the platform and opening it again gives a test a second opening with other conditions.
 * Other families' screens are blanks, so a test picks the result with which they close and then
 * looks at where the menu goes.
 */
#include "platform/screens/menu/MainMenu.h"

#include "engine/storage/Preferences.h"
#include "platform/client/core/account/ProfileRecords.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/payloads/RewardPayloads.h"
#include "tests/platform/screens/menu/MenuFlowTest.h"

namespace wb::platform {
namespace {

using enum UserinterfaceType;
using Message = ServerMessageType;
using sandbox::Fault;
namespace prefs = storage::prefs;

class MainMenuFrame : public test::MenuFlowTest {
protected:
    // Looked up anew at each call, so the answer follows the menu through a LeavePlatform and a
    // later OpenPlatform.
    MainMenuPanel Panel() { return Find<MainMenu>("MainMenu").CurrentPanel(); }
};

TEST_F(MainMenuFrame, BackLeadsHomeAndThenToTheGame) {
    SignInRegular();
    OpenPlatform();
    EXPECT_TRUE(IsShown("MirvoSdkHud/chat"));
    Tap("nav/social");
    GoTo("wallet");  // cuts the first slide short
    EXPECT_EQ(Panel(), MainMenuPanel::eWallet);
    EXPECT_TRUE(CanTap("withdraw"));

    // The first Back changes the panel alone, from wallet to home. The second finds home already
    // current and hides the whole platform interface.
    Back();
    Rest();
    EXPECT_EQ(Panel(), MainMenuPanel::eHome);
    Back();
    EXPECT_FALSE(Host().IsSDKUIVisible());
}

TEST_F(MainMenuFrame, ANotificationOpensItsList) {
    SignInRegular();
    OpenPlatform();
    // The menu is already open, so the notification comes as an update of the current screen and
    // not as the payload of a new one.
    Stack().UpdateDisplayOfCurrentUI(MainMenuNotificationData{MainMenuPanel::eSocial, 512});
    Rest();
    EXPECT_EQ(Count("FriendScrollItem"), 3);
    Stack().UpdateDisplayOfCurrentUI(MainMenuNotificationData{MainMenuPanel::eMyGames, 511});
    Rest();
    EXPECT_EQ(TextOf("ChallengeHistoryScrollItem/outcome"), "You won");
}

TEST_F(MainMenuFrame, InstallRewardsComeFirstAndANewPlayerGetsNoIntroduction) {
    SignInRegular();
    // Removing the preference makes the introduction due, so its absence at the end comes from the
    // new player's data and not from an earlier showing.
    prefs::Remove("pz_battlezone");
    server.Inject(Fault::Status(500), {.message = Message::eFirstCouponClaimed});
    Show(eMainMenu, MainMenuData{.mNewUser = true, .mInstallRewards = {{VirtualCurrency::eRallToken, 50}}});
    ASSERT_EQ(Top(), eRewardUI);
    EXPECT_EQ(Opened().Or<RewardUIData>().Rewards().at(0).RewardAmount(), 50);

    CloseTop(RewardEarnedFeedback{true, 3});
    EXPECT_EQ(Top(), eMainMenu);
}

TEST_F(MainMenuFrame, TheIntroductionComesOnceAndLeadsToTheFriends) {
    SignInRegular();
    prefs::Remove("pz_battlezone");
    OpenPlatform();
    ASSERT_EQ(Top(), ePlazoroIntro);
    // The introduction closes with a bool, and true moves the menu to the social panel.
    CloseTop(true);
    EXPECT_EQ(Panel(), MainMenuPanel::eSocial);
    EXPECT_EQ(Count("FriendScrollItem"), 3);

    // The second opening meets the preference that the first showing left behind, and that holds
    // the introduction back.
    Stack().LeavePlatform();
    OpenPlatform();
    EXPECT_EQ(Top(), eMainMenu);

    // Without the battle zone it is never offered, nor counted as seen.
    prefs::Remove("pz_battlezone");
    Settings().mDisableBattleZone = true;
    Stack().LeavePlatform();
    OpenPlatform();
    EXPECT_EQ(Top(), eMainMenu);
    EXPECT_FALSE(prefs::Has("pz_battlezone"));
}

TEST_F(MainMenuFrame, TheReminderLeadsToTheInboxAndAFrequencyOfZeroIsNever) {
    SignInRegular();
    // The order matters. With 0 no dialog comes; with 1 every resume count is a multiple, so the
    // loop ends with the dialog open for the tap below it.
    for (const int frequency : {0, 1}) {
        Stack().LeavePlatform();
        Settings().mPendingChallengesResumeFrequency = frequency;
        const_cast<WalletBalanceInfo&>(Host().UserWalletInfo()).mActiveReceivedChallenges = 2;
        Show(eMainMenu);
        ASSERT_EQ(Top(), frequency ? eSimpleDialogUI : eMainMenu);
    }
    Tap("SimpleDialogUI/yes");
    EXPECT_EQ(Top(), eChatThreadUI);
}

TEST_F(MainMenuFrame, TheReminderComesWhenTheResumesAreAMultipleOfItsFrequencyAndCountsTheChallenges) {
    SignInRegular();
    Settings().mPendingChallengesResumeFrequency = 3;
    std::vector<bool> shown;
    for (int resume = 0; resume < 4; ++resume) {
        Stack().LeavePlatform();
        GoToBackground();
        Frame();
        ReturnToForeground();
        Settle();
        // Written after Settle, so that nothing the return to the foreground brings in can replace
        // the 2 before Show reads it. The host hands the wallet out as const, hence the cast.
        const_cast<WalletBalanceInfo&>(Host().UserWalletInfo()).mActiveReceivedChallenges = 2;
        Show(eMainMenu);
        // The expectation uses the client's own count, so resumes from before the loop do no harm.
        const bool isDue = SDK().TotalNumberOfTimeResumed() % 3 == 0;
        ASSERT_EQ(Top() == eSimpleDialogUI, isDue) << SDK().TotalNumberOfTimeResumed();
        shown.push_back(isDue);
        if (isDue) {
            EXPECT_EQ(TextOf("SimpleDialogUI/description"), "Challenges waiting for your answer: 2");
            EXPECT_EQ(TextOf("SimpleDialogUI/header"), GetLocalizedString("pending_chlng_header"));
        }
    }
    // Four counts in a row hold one multiple of 3, as 1 to 4 do, or two, as 3 to 6 do. Exactly one
    // also proves that the loop met both the due and the undue case.
    EXPECT_EQ(std::ranges::count(shown, true), 1);
}

TEST_F(MainMenuFrame, TheUpgradeRewardIsOfferedOnlyForItsVersionAndThenClaimed) {
    SignInRegular();
    prefs::SetInt("reward_currency", static_cast<int>(VirtualCurrency::eRallToken));
    prefs::SetInt("reward_count", 25);
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "quests": [{"id": 12, "type": 2, "count": 25}]})")),
                  {.message = Message::eQuestDetails, .times = sandbox::FaultTarget::kAlways});
    // The foreign version comes first and must leave the bare menu; the round that matches ends
    // with the reward screen open, which CloseTop needs.
    for (const bool isThisVersion : {false, true}) {
        Stack().LeavePlatform();
        prefs::SetString("version_upgrade", isThisVersion ? SDK().GameStoreVersion() : "0.0.1");
        OpenPlatform();
        ASSERT_EQ(Top(), isThisVersion ? eRewardUI : eMainMenu);
    }
    CloseTop(RewardEarnedFeedback{true, 2});
    // The count covers the whole test, so a single event also shows that the opening with the
    // foreign version claimed nothing.
    EXPECT_EQ(Sent(Message::eSendTransactionEvent), 1);
}

TEST_F(MainMenuFrame, AnOfferOpensOnceAndNeverOverTheGame) {
    SignInRegular();
    OpenPlatform();
    prefs::SetString("deep_link_data", "splash");
    Find<MainMenu>("MainMenu").DisplaySpecialOfferUI();
    // The platform is left before Rest, so the offer's answer finds the game in front and must not
    // open anything over it.
    Stack().LeavePlatform();
    Rest();
    EXPECT_EQ(Top(), eNone);

    OpenPlatform();
    // The offer held back above was not used up: it opens now, and its preference is gone
    // afterwards.
    EXPECT_EQ(Top(), eSpecialOfferUI);
    EXPECT_FALSE(prefs::Has("deep_link_data"));

    // An answer without rewards shows nothing but still uses the offer up.
    Stack().LeavePlatform();
    prefs::SetString("deep_link_data", "splash");
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "title": "Splash"})")),
                  {.message = Message::eGetSpecialOffers, .times = sandbox::FaultTarget::kAlways});
    OpenPlatform();
    EXPECT_EQ(Top(), eMainMenu);
    EXPECT_FALSE(prefs::Has("deep_link_data"));
}

TEST_F(MainMenuFrame, TheProfileButtonKeepsItsFaceWhileTheNextLoadsAndWhenItCannotBeHad) {
    server.AddRoute("/face", [png = ui::Picture::Filled(16, 16, {0, 1, 0}).EncodePng()](const sandbox::HttpRequest&) {
        return sandbox::HttpResponse{.body = png};
    });
    SignInRegular();
    OpenPlatform();
    PlayerProfileInfo profile;
    profile.mProfilePicUrl = server.PlainUrl() + "/face";
    profile.mProfilePicHash = "1";
    Host().OnPlayerProfileDetailUpdate.Raise(&profile);
    EXPECT_TRUE(Find("nav/photoLoading").IsVisible());
    ASSERT_TRUE(RunUntil([&] { return !Find("nav/photoLoading").IsVisible(); }));
    const ui::Picture face = Find<ui::Image>("nav/photo").GetPicture();
    ASSERT_EQ(face.Width(), 16);

    // No route serves this address, so the load fails. The old face stays in view during the
    // attempt, beside the spinner, as well as after it.
    profile.mProfilePicUrl = server.PlainUrl() + "/no-such-face";
    profile.mProfilePicHash = "2";
    Host().OnPlayerProfileDetailUpdate.Raise(&profile);
    EXPECT_TRUE(Find("nav/photoLoading").IsVisible());
    EXPECT_EQ(Find<ui::Image>("nav/photo").GetPicture(), face);
    ASSERT_TRUE(RunUntil([&] { return !Find("nav/photoLoading").IsVisible(); }));
    EXPECT_EQ(Find<ui::Image>("nav/photo").GetPicture(), face);
}

}  // namespace
}  // namespace wb::platform
