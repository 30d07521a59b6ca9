/*
 * Tests the quest list screen: claiming, refusals, folding, reuse of cells, and the balance line.
 * Replies of the sandbox server are replaced or delayed by injected faults, and the list is made
 * to load again by opening the reward pop-up over it and tapping its claim button. That closing
 * also turns the folded state once, and a reload of several quests turns it back, so the folding
 * tests depend on how often each has happened.
 */
#include "platform/client/core/config/ConfigClient.h"
#include "platform/client/core/config/SDKSettings.h"
#include "platform/screens/engagement/BalanceLine.h"
#include "tests/support/platform/PlatformTest.h"

namespace wb::platform {
namespace {

using sandbox::Fault;

class Tasks : public test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The screen opens right after the sign-in, before a test can inject anything; a test that
        // needs another first load uses TasksFirstLoad.
        player = SignIn({.name = "Asha"});
        Show(UserinterfaceType::eTasksUI);
    }

    void TapAndRest(std::string_view path) {
        Tap(path);
        Rest();
    }

    // Compares three places: the server's wallet, the client's copy and the text on the screen.
    void ExpectTokens(int tokens) {
        EXPECT_EQ(server.WalletOf(player).tokens, tokens);
        EXPECT_EQ(Host().UserWalletInfo().GetBalance(VirtualCurrency::eRallToken), tokens);
        EXPECT_NE(TextOf("TasksUI/balance").find(std::to_string(tokens)), std::string::npos);
    }

    std::string player;
};

TEST_F(Tasks, AQuestIsDoneInTheProfileAndPaysOnce) {
    ASSERT_EQ(Count("TaskScrollItem"), 5);
    EXPECT_FALSE(IsShown("TaskScrollItem[2]/claim"));
    // The cell at index 2 leads to the profile editor; its claim button is there once the profile
    // has been saved.
    TapAndRest("TaskScrollItem[2]/go");
    Tap("EditProfileUI/female");
    TapAndRest("EditProfileUI/save");

    TapAndRest("TaskScrollItem[2]/claim");
    EXPECT_EQ(TextOf("RewardsEarnedUI/amount"), "10");
    TapAndRest("RewardsEarnedUI/claim");
    ExpectTokens(10);
    EXPECT_EQ(TextOf("TaskScrollItem[2]/description"), GetLocalizedString("quest_claimed_desc"));
    EXPECT_FALSE(IsShown("TaskScrollItem[2]/claim"));
}

TEST_F(Tasks, OffersNoWayToReferAndEarn) {
    EXPECT_EQ(Count("TasksUI/refer"), 0) << "the banner stands where refer-and-earn was";
}

TEST_F(Tasks, FreeTokensComeBackAfterTheirPeriod) {
    // The second pass can succeed only if the first wait has brought the button back; each claim
    // adds 15.
    for (const int total : {15, 30}) {
        TapAndRest("claimTokens");
        Back();
        Rest();
        ExpectTokens(total);
        EXPECT_FALSE(IsShown("claimTokens"));
        const auto period = static_cast<double>(SDK().MirvoSDKSettings().TokenCollectionDuration());
        // Longer frames cover the period in fewer steps.
        frameSeconds = 0.1;
        RunFor(period / 2);
        EXPECT_NEAR(Find<ui::Bar>("timerBar").Fill(), 0.5, 0.05);
        // Two seconds more than the period, so that its end is surely behind.
        RunFor(period / 2 + 2);
    }
}

TEST_F(Tasks, ARefusedClaimCanBeRepeated) {
    // One failure for each of the two buttons below.
    server.Inject(Fault::Status(500), {.message = ServerMessageType::eSendTransactionEvent, .times = 2});
    for (const char* button : {"claimTokens", "TaskScrollItem[1]/claim"}) {
        TapAndRest(button);
        EXPECT_TRUE(CanTap(button));
    }
    ExpectTokens(0);
}

// A profile that arrives while a claim is on its way must not offer the same reward again.
TEST_F(Tasks, AClaimOnItsWayCannotBeSentTwice) {
    server.Inject(Fault::Delay(std::chrono::seconds(2)), {.message = ServerMessageType::eSendTransactionEvent});
    // No Rest here: the two-second delay keeps the claim open while the profile is raised.
    Tap("TaskScrollItem[1]/claim");
    Host().OnPlayerProfileDetailUpdate.Raise(Host().PlayerProfile());
    EXPECT_FALSE(CanTap("TaskScrollItem[1]/claim"));
    Rest();
    EXPECT_EQ(server.Received(ServerMessageType::eSendTransactionEvent).size(), 1u);
}

TEST_F(Tasks, FoldingByHandSoundsAsATap) {
    // Gives sounds from opening the screen time to end, so that the one counted below comes from
    // the tap.
    RunFor(2);
    ASSERT_EQ(PlayingTaps(), 0);
    Tap("expand");
    EXPECT_EQ(PlayingTaps(), 1);
}

TEST_F(Tasks, ExpandingNeverShowsTheCellsOfAnEarlierList) {
    TapAndRest("expand");
    EXPECT_EQ(Count("TaskScrollItem"), 1);

    const auto shorter = json::Parse(R"({"status": 200, "quests": [{"id": 1}, {"id": 11}, {"id": 8}]})");
    server.Inject(Fault::Reply(shorter), {.message = ServerMessageType::eQuestDetails});
    Show(UserinterfaceType::eRewardUI);  // without a payload; closing it reloads the list
    TapAndRest("RewardsEarnedUI/claim");
    EXPECT_EQ(Count("TaskScrollItem"), 1);
    // Three quests make two cells once unfolded, though five were shown before the reload; the
    // surplus cells stay hidden.
    Tap("expand");
    EXPECT_EQ(Count("TaskScrollItem"), 2);
}

// A reply without quests hides the spinner and every cell, and leaves the collapse button as it was.
TEST_F(Tasks, AReplyWithoutQuestsShowsNoCellEvenUnfolded) {
    server.Inject(Fault::Reply(json::Parse(R"({"status": 200, "quests": []})")),
                  {.message = ServerMessageType::eQuestDetails});
    Show(UserinterfaceType::eRewardUI);
    TapAndRest("RewardsEarnedUI/claim");
    EXPECT_EQ(Count("TaskScrollItem"), 0);
    EXPECT_FALSE(IsShown("loading"));
    EXPECT_TRUE(IsShown("noTasks"));
    ASSERT_TRUE(IsShown("expand"));
    EXPECT_EQ(TextOf("expand"), GetLocalizedString("more")) << "closing the pop-up turned it once, the reply did not";
    // Unfolding must not bring back cells of the former list.
    Tap("expand");
    EXPECT_EQ(Count("TaskScrollItem"), 0);
}

// Traced from the unfolded start: the first closing folds the list and its single quest leaves it
// so; the second closing unfolds it and the reload of three quests folds it again, hence one cell
// and "more".
TEST_F(Tasks, AReloadOfOneQuestLeavesTheNextLongerListFolded) {
    EXPECT_EQ(Count("TaskScrollItem"), 5);
    EXPECT_EQ(TextOf("expand"), GetLocalizedString("less"));
    // Each closing above turns the list once and each reload of several quests turns it back.
    for (const char* quests : {R"([{"id": 1}])", R"([{"id": 1}, {"id": 2}, {"id": 8}])"}) {
        const auto reply = json::Parse(std::string(R"({"status": 200, "quests": )") + quests + "}");
        server.Inject(Fault::Reply(reply), {.message = ServerMessageType::eQuestDetails});
        Show(UserinterfaceType::eRewardUI);
        TapAndRest("RewardsEarnedUI/claim");
    }
    EXPECT_EQ(Count("TaskScrollItem"), 1);
    EXPECT_EQ(TextOf("expand"), GetLocalizedString("more"));
}

// Folded by hand, unfolded by the closing, folded again by the reload of two quests.
TEST_F(Tasks, AListThePlayerFoldedIsFoldedAgainAfterARefresh) {
    Tap("expand");
    ASSERT_EQ(Count("TaskScrollItem"), 1);
    const auto twoQuests = json::Parse(R"({"status": 200, "quests": [{"id": 1}, {"id": 2}]})");
    server.Inject(Fault::Reply(twoQuests), {.message = ServerMessageType::eQuestDetails});
    Show(UserinterfaceType::eRewardUI);
    TapAndRest("RewardsEarnedUI/claim");
    EXPECT_EQ(Count("TaskScrollItem"), 1);
    EXPECT_EQ(TextOf("expand"), GetLocalizedString("more"));
}

// A cell is reused for another quest: what it showed for the former one would be wrong for a quest without texts.
TEST_F(Tasks, AReusedCellShowsNoTextsOfItsFormerQuest) {
    ASSERT_NE(TextOf("TaskScrollItem[0]/title"), "");
    // The new texts cover type 1 alone, so the quest with id 2 sent below has none.
    server.ChangeSettings(json::Parse(R"({"quests_loc": [{"type": 1, "title": "quest_picture_title"}]})"));
    Manager().Config().UpdateSettings();
    const auto reply = json::Parse(R"({"status": 200, "quests": [{"id": 2}]})");
    server.Inject(Fault::Reply(reply), {.message = ServerMessageType::eQuestDetails});
    Show(UserinterfaceType::eRewardUI);
    TapAndRest("RewardsEarnedUI/claim");
    ASSERT_EQ(Count("TaskScrollItem"), 1);
    EXPECT_EQ(TextOf("TaskScrollItem[0]/title"), "");
    EXPECT_EQ(TextOf("TaskScrollItem[0]/description"), "");
}

// Unlike a list cell, the video panel holds on to its title when the settings no longer have one
// for it. The reply is injected for two loads: the first sets the title, the second comes after
// the texts are gone.
TEST_F(Tasks, AVideoQuestWithoutTextsKeepsTheTitleItHad) {
    const auto videoQuest = json::Parse(R"({"status": 200, "quests": [{"id": 7}, {"id": 1}]})");
    server.Inject(Fault::Reply(videoQuest), {.message = ServerMessageType::eQuestDetails, .times = 2});
    Show(UserinterfaceType::eRewardUI);
    TapAndRest("RewardsEarnedUI/claim");
    ASSERT_EQ(TextOf("videoTitle"), GetLocalizedString("quest_video_title"));

    server.ChangeSettings(json::Parse(R"({"quests_loc": [{"type": 1, "title": "quest_picture_title"}]})"));
    Manager().Config().UpdateSettings();
    Show(UserinterfaceType::eRewardUI);
    TapAndRest("RewardsEarnedUI/claim");
    EXPECT_TRUE(IsShown("video"));
    EXPECT_EQ(TextOf("videoTitle"), GetLocalizedString("quest_video_title"));
}

/// Hears the screens shown and the banner's impressions, in order.
struct BannerWitness : Tracked, IMirvoSDKEventObserver {
    void OnUIDisplayed(UserinterfaceType inType) override { heard.push_back("shown " + std::to_string(int(inType))); }
    void OnRallAppBannerImpression(UserinterfaceType inType, MainMenuPanel inPanel, bool isPromoUI) override {
        heard.push_back(fmt::format("banner {} {} {}", int(inType), int(inPanel), isPromoUI));
    }

    // Both kinds of event go into one list, so their relative order can be compared.
    std::vector<std::string> heard;
};

// Signs in without opening the screen, so a test can inject the reply to the screen's first quest
// request.
class TasksFirstLoad : public test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        SignIn({.name = "Asha", .wallet = {.deposit = 12.5, .tokens = 1234.56}});
        Host().RegisterForMirvoSDKEvents(witness);
    }

    std::shared_ptr<BannerWitness> witness = std::make_shared<BannerWitness>();
};

TEST_F(TasksFirstLoad, OneQuestLeavesTheCollapseButtonHiddenBigBalancesAreWholeAndTheBannerComesAfterTheScreen) {
    const auto oneQuest = json::Parse(R"({"status": 200, "quests": [{"id": 6, "count": 15}, {"id": 1}]})");
    server.Inject(Fault::Reply(oneQuest), {.message = ServerMessageType::eQuestDetails});
    Show(UserinterfaceType::eTasksUI);
    Rest();
    // Two quests arrive, but id 6 feeds the token counter with its count of 15 and takes no cell,
    // which leaves one.
    EXPECT_EQ(Count("TaskScrollItem"), 1);
    EXPECT_FALSE(IsShown("expand"));
    EXPECT_EQ(TextOf("tokensCount"), "15");
    // 1234.56 loses its cents as a large amount, while 12.5 keeps its fraction.
    EXPECT_EQ(Find<ui::Label>("balance").Text(), "<alpha=#88>" + GetLocalizedString("balance") +
                                                     ":<alpha=#FF>      <size=50><sprite=2></size>  1234     "
                                                     "<size=50><sprite=1></size>  12.5");
    EXPECT_THAT(witness->heard, testing::ElementsAre("shown 15", "banner 15 -1 false"));
}

// Cents are rounded half to even first; an amount whose cents reach 1000 is shown by its own whole part.
TEST_F(Tasks, TheBalanceLineRoundsToCentsAndThenDropsThemFromLargeAmounts) {
    // 999.996 rounds to 1000.00, so its own whole part 999 is shown; 999.994 rounds to 999.99 and
    // keeps its cents. 0.125 is exact in binary and so a true half, which goes to the even 0.12.
    const std::pair<double, std::string> cases[] = {{1234.56, "1234"},  {999.996, "999"}, {999.994, "999.99"},
                                                    {999.99, "999.99"}, {0.125, "0.12"},  {10, "10"}};
    for (const auto& [tokens, shown] : cases) {
        EXPECT_EQ(BalanceLine(WalletBalanceInfo{.mToken = tokens}),
                  "<alpha=#88>" + GetLocalizedString("balance") + ":<alpha=#FF>      <size=50><sprite=2></size>  " +
                      shown + "     <size=50><sprite=1></size>  0")
            << tokens;
    }
}

}  // namespace
}  // namespace wb::platform
