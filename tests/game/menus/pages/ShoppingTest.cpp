#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "game/legacy/Purchases.h"
#include "game/menus/pages/StorePage.h"
#include "game/shell/analytics/FlurryInterface.h"
#include "tests/support/app/MenuTest.h"

namespace wb::game {
namespace {

using Shopping = test::MenuTest;

// Takes a purchase without completing it: the product is noted and the completion kept, so the
// page goes on waiting until the test calls answer. A second purchase overwrites the kept
// completion, while asked goes on growing.
struct AnsweringStore : InappPurchaseInterface {
    bool AnswersPurchases() const override { return true; }
    void purchaseProduct(const std::string& productID, bool, eProductType, Completion completion) override {
        asked.push_back(productID);
        answer = std::move(completion);
    }

    std::vector<std::string> asked;
    Completion answer;
};

TEST_F(Shopping, APowerUpCostsCoinsUntilTheyRunOut) {
    // 349 pays the 100 of the first level and leaves 249, one coin short of the 250 that the
    // second costs.
    Game().SetTotalCoins(349);
    Follow("powerups");
    Tap("PowerUps/CoinMagnet");
    EXPECT_EQ(Game().GetAddonCurrentLevel("CoinMagnet"), 1);
    EXPECT_EQ(TextOf("TopBar/coins"), "249");
    EXPECT_EQ(TextOf("PowerUps/CoinMagnet/cost"), "250");
    const std::string level = "Level " + std::to_string(Game().GetCurrentLevel());
    EXPECT_EQ(FlurryInterface::FlurryDict(), (FlurryInterface::Attributes{{"Upgrade 1", level}}));

    // The accepted upgrade has already written the same "Upgrade 1" entry, so without emptying the
    // dictionary the check after the refusal would pass on the old one.
    FlurryInterface::SetFlurryDict({});
    Follow("PowerUps/CoinMagnet");
    EXPECT_EQ(Page(), MS_ENOUGHCOINALERT);
    // In spite of its name this is the balance that spending lowers: 249 here, after 100 went from
    // 349.
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 249);
    EXPECT_EQ(FlurryInterface::FlurryDict(), (FlurryInterface::Attributes{{"Upgrade 1", level}}))
        << "a refused upgrade is reported with the level it stays at";
    // Accepting the offer must lead to the list of coin packs, not to the gem packs of the same
    // store.
    Follow("EnoughCoinAlert/yes");
    EXPECT_TRUE(IsShown("coinpack1"));
    EXPECT_FALSE(IsShown("gempack1"));
}

TEST_F(Shopping, AnObjectiveIsSkippedOnlyWhenTheCoinsCoverIt) {
    Game().SetCurrentLevelNumber(2);
    Game().GetObjectiveHandler().CurrentObjectivesList() = {SaveTable{{"title", "Use nitro {0} times"},
                                                                      {"numericTarget", 5},
                                                                      {"curState", 1},
                                                                      {"inProgressTargetData", 2},
                                                                      {"complexity", 2}}};
    // The skip costs 750 here, so 749 is the highest balance that must be refused; the 800 set
    // further down leaves 50.
    Game().SetTotalCoins(749);
    Open(MS_OBJECTIVE_PAGE);
    Follow("ObjectiveCell/skip");
    EXPECT_EQ(Page(), MS_ENOUGHCOINALERT);
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 749);

    GoBack();
    Game().SetTotalCoins(800);
    // Puts 800 on record before the skip. If the skip did not save by itself, the relaunch would
    // bring 800 back instead of 50.
    Game().Serialize();
    Follow("ObjectiveCell/skip");
    EXPECT_EQ(Page(), MS_OBJECTIVE_PAGE);
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 50);

    Kill();
    Launch();
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 50) << "the skip is saved at once";
}

TEST_F(Shopping, TheObjectivesPageRefusesAListOfAnotherLengthThanItsCells) {
    // A reference to the handler's own list, so the records removed and changed below are what the
    // page finds when it is opened again.
    SaveList& current = Game().GetObjectiveHandler().CurrentObjectivesList();
    for (const char* title : {"Ride {0} m", "Jump {0} times", "Use nitro {0} times"}) {
        current.push_back(SaveTable{
            {"title", title}, {"numericTarget", 5}, {"curState", 1}, {"inProgressTargetData", 0}, {"complexity", 1}});
    }
    // The first opening has a record for each of the three cells and fills them; its texts are
    // what the refusal must leave standing.
    Open(MS_OBJECTIVE_PAGE);
    GoBack();
    current.pop_back();
    // The first record gets a new title so that a partial update would show: the cell would read
    // "swim 5 m" if the page wrote any text before comparing the two counts.
    TableAt(current, 0).Set("title", "Swim {0} m");
    Open(MS_OBJECTIVE_PAGE);
    EXPECT_TRUE(Logged("UpdateObjectiveCellViews : UIcellview and current objective counts doesn't match"));
    EXPECT_EQ(TextOf("ObjectiveCell/title"), "ride 5 m");
}

TEST_F(Shopping, APowerUpAtItsTopLevelTakesNothing) {
    // The five levels cost 4080 together and leave 5920, so the clicks at the top level cannot be
    // refused for want of coins.
    Game().SetTotalCoins(10000);
    Follow("powerups");
    // The bar moves towards its level at a whole bar a second.
    const auto bar = [this] { return Find<ui::Bar>("PowerUps/NearMiss/bar").Fill(); };
    Tap("PowerUps/NearMiss");
    const float start = bar();
    // The sums below start from this reading, so the bar must have hardly moved yet. One level of
    // five puts its goal at 0.2.
    ASSERT_LT(start, 0.1f);
    Frames(3);
    EXPECT_NEAR(bar(), start + 3 * Time::Delta(), 1e-5f);
    // The way to 0.2 takes at most 0.2 seconds. The exact comparison after it holds because the
    // bar stops on its goal and does not swing past.
    RunFor(0.3);
    EXPECT_EQ(bar(), 0.2f);
    for (int i = 0; i < 4; ++i) Tap("PowerUps/NearMiss");
    RunFor(1);
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(FlurryInterface::FlurryDict(),
              (FlurryInterface::Attributes{{"Upgrade 5", "Level " + std::to_string(Game().GetCurrentLevel())}}));
    // Emptied after the fifth upgrade, so anything found afterwards must come from the two clicks
    // at the top level.
    FlurryInterface::SetFlurryDict({});
    for (int i = 0; i < 2; ++i) Tap("PowerUps/NearMiss");
    EXPECT_TRUE(FlurryInterface::FlurryDict().empty()) << "a click at the top level reports nothing";
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 10000 - 80 - 200 - 500 - 1100 - 2200);
    EXPECT_FALSE(IsShown("PowerUps/NearMiss/CostDetail/price"));
    EXPECT_TRUE(IsShown("PowerUps/NearMiss/gain")) << "it tells the top level's gain";
}

TEST_F(Shopping, WithoutAStoreAPackSaysSoAtOnceAndTheStoreStaysUsable) {
    const int coins = Game().GetTotalCoinsInLifetime();
    Follow("coinStore");
    // The two packs are refused under different titles, so a single fallback text for both would
    // fail here. Closing each notice must leave the page ready for the next pack.
    for (const auto& [pack, title] : {std::pair{"coinpack1", "Store closed"}, {"coinFbPack", "Not available"}}) {
        Follow(pack);  // after the network check
        EXPECT_FALSE(IsShown("StorePage/spinner")) << pack;
        EXPECT_EQ(TextOf("StorePage/notice/title"), title);
        Tap("StorePage/notice/ok");
        EXPECT_FALSE(IsShown("StorePage/notice")) << pack;
    }

    Follow("coinpack2");
    EXPECT_EQ(TextOf("StorePage/notice/title"), "Store closed");
    GoBack();  // the back key closes the notice first
    EXPECT_EQ(Page(), MS_STORE_PAGE);
    GoBack();
    EXPECT_EQ(Page(), MS_MAIN_MENU);
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), coins);
}

TEST_F(Shopping, AStoreThatFallsSilentIsGivenUpOnButItsLateAnswerStillCredits) {
    auto& store = Spawn<AnsweringStore>();
    const int gems = Game().GetTotalGemsInLifetime();
    Follow("gemsStore");
    Follow("gempack1");
    // The purchase still waits after 30 seconds and is given up by 61, so the test pins the limit
    // between the two and not to an exact second.
    RunFor(30);
    Tap("StorePage/BackButton");  // the page's own button waits with the purchase
    EXPECT_EQ(Page(), MS_STORE_PAGE);
    EXPECT_TRUE(IsShown("StorePage/spinner"));
    EXPECT_EQ(PropertyOf("StorePage/spinner/turning", "degreesPerSecond"), "200");
    EXPECT_FALSE(IsShown("StorePage/notice"));
    RunFor(31);
    EXPECT_FALSE(IsShown("StorePage/spinner"));
    EXPECT_EQ(TextOf("StorePage/notice/title"), "No answer from the store");
    Tap("StorePage/notice/ok");

    // The completion outlives the page's patience: called after the notice was closed, it still
    // adds the 5 gems and must not open another notice.
    store.answer(ePurchaseState::Successfull, "");
    EXPECT_EQ(TextOf("TopBar/gems"), std::to_string(gems + 5));
    EXPECT_FALSE(IsShown("StorePage/notice"));

    // This purchase is left unanswered, so the page is waiting again when the back key comes. The
    // page's own button was ignored in that state; the key is not.
    Follow("gempack2");
    GoBack();  // the back key leaves while a purchase waits
    EXPECT_EQ(Page(), MS_MAIN_MENU);
}

TEST_F(Shopping, ADoubleTapBuysOnePackWhichIsCreditedEvenAfterTheMenuIsGone) {
    auto& store = Spawn<AnsweringStore>();
    const int gems = Game().GetTotalGemsInLifetime();
    Follow("gemsStore");
    // The second tap comes once the first one's network check is over: two checks that overlap share one flag,
    // and the first to end may read the other's cleared one.
    Find<ui::Button>("gempack2").Click();
    Frames(5);
    Follow("gempack2");
    // One entry shows both that the first click got through its network check and that the second
    // asked for nothing. The steps below need that completion, hence the assertion.
    ASSERT_EQ(store.asked, std::vector<std::string>{"com.velquin.zorvanewakeblitz.gempack2"});

    // Copied before the scene is replaced, so the call below does not depend on the store object
    // still being there.
    const auto answer = store.answer;
    Scenes::Load("UI");
    AwaitSwitch();
    // The menu that began the purchase has been replaced by now. The credit has to reach the saved
    // game and the new top bar without it.
    answer(ePurchaseState::Successfull, "");
    EXPECT_EQ(TextOf("TopBar/gems"), std::to_string(gems + 12));
    EXPECT_EQ(storage::prefs::GetInt("appinpur"), 1);
    EXPECT_EQ(FlurryInterface::FlurryDict().at("Level"), "L" + std::to_string(Game().GetCurrentLevel()));
}

TEST_F(Shopping, AButtonThatNamesNoPackBuysNothingAndWaits) {
    auto& store = Spawn<AnsweringStore>();
    Follow("coinStore");
    auto* page = dynamic_cast<StorePage*>(MenuHandler::GetInstance().GetState(MS_STORE_PAGE));
    // Hands the page a pack name directly, past the buttons. The network check still runs, but no
    // product is asked for and the spinner stays.
    page->OnClickCoinPacks("bonusbundle1");
    RunFor(1);  // the network check
    EXPECT_TRUE(store.asked.empty());
    EXPECT_TRUE(IsShown("StorePage/spinner"));
    // coinpack1 is a real pack, yet it is ignored because the page takes no new purchase while it
    // waits. The back key remains the way out.
    Follow("coinpack1");
    EXPECT_TRUE(store.asked.empty()) << "the page still waits";
    GoBack();
    EXPECT_EQ(Page(), MS_MAIN_MENU);
}

TEST_F(Shopping, OfflineTheAlertReturnsToTheStoreWhereBackClosesTheDialogFirst) {
    Follow("coinStore");
    // The connection goes after the store has opened, so it is the pack's own network check that
    // fails.
    server.SetOffline(true);
    Follow("coinpack1");
    EXPECT_EQ(TextOf("UIAlert/title"), "unable to connect");
    EXPECT_EQ(TextOf("UIAlert/description"), "please check your \n internet connection \nsettings and try again");
    EXPECT_EQ(TextOf("UIAlert/ok"), "ok");
    Follow("UIAlert/ok");
    EXPECT_EQ(Page(), MS_STORE_PAGE);

    server.SetOffline(false);
    Follow("mobile");
    EXPECT_TRUE(IsShown("unsupported"));
    EXPECT_EQ(FlurryInterface::FlurryDict().at("Taped"), "Coins");
    // The first back key closes the dialog and must not leave the store as well.
    GoBack();
    EXPECT_FALSE(IsShown("unsupported"));
    EXPECT_EQ(Page(), MS_STORE_PAGE);
}

TEST_F(Shopping, TheStoreStepsItsListBy160AndHidesUpPast310) {
    Follow("coinStore");
    const auto& list = Find<ui::ScrollView>("coinPanel");
    // Two steps of 160 cross the whole range. The table below is built on that, so another list
    // length stops the test here.
    ASSERT_EQ(list.ScrollRange().y, 320);
    EXPECT_FALSE(IsShown("StorePage/down"));
    // The button is hidden at the start and cannot be tapped, so its handler is called directly to
    // show that it does not scroll below zero.
    Find("StorePage").Owner().Get<StorePage>()->OnClickButtonDown();  // at the start: nowhere to go
    RunFor(1);
    EXPECT_EQ(list.Scrolled().y, 0);

    // Each row starts where the one before ended: 0 to 160, 320, 160 and back to 0. At 320, past
    // 310, up is hidden; at 160 both arrows show; at 0 down is hidden.
    const struct {
        const char* button;
        float scrolled;
        bool isUpShown, isDownShown;
    } steps[] = {
        {"up", 160, true, true}, {"up", 320, false, true}, {"down", 160, true, true}, {"down", 0, true, false}};
    for (const auto& [button, scrolled, isUpShown, isDownShown] : steps) {
        Follow(std::string("StorePage/") + button);
        EXPECT_EQ(list.Scrolled().y, scrolled) << button;
        EXPECT_EQ(IsShown("StorePage/up"), isUpShown) << scrolled;
        EXPECT_EQ(IsShown("StorePage/down"), isDownShown) << scrolled;
    }
    EXPECT_EQ(ClippedTexts(), std::vector<std::string>{});

    // Entered with neither list chosen, the store leaves the lists where they stood.
    Follow("StorePage/up");
    GoBack();
    // Opens the page without the coinStore or gemsStore button, so nothing picks a list and the
    // 160 from before must still be there.
    Open(MS_STORE_PAGE);
    EXPECT_EQ(list.Scrolled().y, 160);
}

TEST_F(Shopping, TheGarageChangesTheJetSkiOnlyWhenOneIsEquipped) {
    Follow("KSHomeDialog/upgrade");
    EXPECT_FALSE(IsShown("UpgradePage/left"));
    // Tap and not Follow, because the loading marker has to be seen while the change is still
    // under way.
    Tap("UpgradePage/right");
    ASSERT_TRUE(IsShown("UpgradePage/loading")) << "the marker turns while the next model comes";
    EXPECT_EQ(PropertyOf("UpgradePage/loading", "degreesPerSecond"), "200");
    EXPECT_EQ(PropertyOf("UpgradePage/loading", "clockwise"), "true");
    AwaitSwitch();
    EXPECT_TRUE(Object::FindByName("Boat1"));
    // Leaving without equipping drops the choice: the index stays 0 and the first model returns to
    // the menu.
    GoBack();
    EXPECT_EQ(Game().JetskiIndex(), 0);
    EXPECT_TRUE(Object::FindByName("Boat0"));

    Follow("KSHomeDialog/upgrade");
    // The two long swipes lead from jet ski 0 to 2, with the short one between them changing
    // nothing. The drag after the loop therefore ends at Boat3.
    for (float distance : {-200.f, -15.f, -200.f}) {  // the short one is no swipe
        PressAt({550, 350});
        MoveTo({550 + distance, 350});
        Release();
        AwaitSwitch();
    }
    // A swipe counts wherever it begins, on an arrow too, which it does not press.
    Drag("UpgradePage/right", {-200, 0});
    AwaitSwitch();
    EXPECT_TRUE(Object::FindByName("Boat3"));
    Drag("UpgradePage/left", {200, 0});
    AwaitSwitch();
    EXPECT_TRUE(Object::FindByName("Boat2"));
    // The arrow keys press the arrows.
    Key(input::Key::Right);
    AwaitSwitch();
    EXPECT_TRUE(Object::FindByName("Boat3"));
    Key(input::Key::Left);
    AwaitSwitch();
    EXPECT_TRUE(Object::FindByName("Boat2"));
    Follow("equip");
    EXPECT_EQ(Page(), MS_MAIN_MENU);
    // Equipping moves the mark: the new jet ski's status becomes 1 and the former one's 0, and the
    // choice survives the restart below.
    EXPECT_EQ(storage::prefs::GetInt("EquippedStatus2"), 1);
    EXPECT_EQ(storage::prefs::GetInt("EquippedStatus0"), 0);

    Restart();
    AwaitMenu();
    EXPECT_TRUE(Object::FindByName("Boat2"));
}

// On a 1280 by 720 window the band of 140 to 500 out of 768 is 131.25 to 468.75 pixels up, and x 700 of 1024 is 875.
TEST_F(Shopping, ASwipeCountsOnlyPastTwentyPixelsAndReleasedOverTheJetSki) {
    Follow("KSHomeDialog/upgrade");
    // The shown column carries on from row to row, so rows cannot be reordered. From 560 to 540 is
    // exactly 20 pixels and does nothing; to 539 is 21 and counts. Heights 125 and 472 lie outside
    // the band, 135 and 465 inside it. The swipe from 859 to 880 begins left of 875 but ends past
    // it and is ignored, while 849 to 870 goes back to jet ski 2: the release point decides.
    const struct {
        float from, to, y;
        int shown;
    } swipes[] = {
        {560, 540, 350, 0}, {560, 539, 350, 1}, {560, 539, 125, 1}, {560, 539, 472, 1}, {560, 539, 135, 2},
        {560, 539, 465, 3}, {859, 880, 300, 3}, {849, 870, 300, 2}, {560, 539, 350, 3},
    };
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(fmt::format("{} to {} at {}", swipe.from, swipe.to, swipe.y));
        PressAt({swipe.from, swipe.y});
        MoveTo({swipe.to, swipe.y});
        Release();
        AwaitSwitch();
        EXPECT_TRUE(Object::FindByName("Boat" + std::to_string(swipe.shown)));
    }
}

TEST_F(Shopping, TheGaragesCellsTellTheNextLevelButSellNothing) {
    // Enough coins that an unchanged balance and level mean the cells do not sell, not that the
    // player could not pay.
    Game().SetTotalCoins(100000);
    Follow("KSHomeDialog/upgrade");
    // Each cell reports its quality and level; the nitro's comes last.
    EXPECT_EQ(
        FlurryInterface::FlurryDict(),
        (FlurryInterface::Attributes{{"Nitro" + std::to_string(std::lround(Game().GetNitroLevelForJetSkiAtIndex(0))),
                                      "Level " + std::to_string(Game().GetCurrentLevel())}}));
    const std::string cost = TextOf("UpgradePage/acceleration/cost");
    const float level = Game().GetCurrentLevelForJetSkiAtIndex(0, UpgradeType::kUpgradeAcceleration);
    for (const char* cell : {"acceleration", "topSpeed", "handling", "nitro"}) Tap(std::string("UpgradePage/") + cell);
    AwaitSwitch();
    EXPECT_EQ(Page(), MS_UPGRADE_PAGE);
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 100000);
    EXPECT_EQ(Game().GetCurrentLevelForJetSkiAtIndex(0, UpgradeType::kUpgradeAcceleration), level);
    EXPECT_EQ(TextOf("UpgradePage/acceleration/cost"), cost);
    EXPECT_FALSE(IsShown("UpgradePage/buy"));
    Follow("UpgradePage/right");
    EXPECT_FALSE(IsShown("UpgradePage/buy"));
    EXPECT_TRUE(IsShown("UpgradePage/equip"));

    // A jet ski browsed to shows the mark its stored status gives it.
    storage::prefs::SetInt("EquippedStatus2", 1);
    // Jet ski 2 was not equipped in this test, so the mark shown follows the stored value and not
    // the jet ski in use.
    Follow("UpgradePage/right");
    EXPECT_TRUE(IsShown("UpgradePage/equipped"));
    EXPECT_FALSE(IsShown("UpgradePage/equip"));
}

// A bar is its level in quarters of 175 units, rounded to even, plus 2; a full one, 177 units, tells no next level.
TEST_F(Shopping, TheGaragesBarsFollowTheLevelsAndAFullOneHidesItsNextLevel) {
    Game().SetTotalCoins(10000000);
    // The assertion inside the loop ends the test when an upgrade is refused; otherwise the loop
    // would never finish.
    while (!Game().IsAtTopLevelForJetSkiAtIndex(1, UpgradeType::kUpgradeAcceleration))
        ASSERT_TRUE(Game().UpgradeAcceleration(1));
    ASSERT_EQ(Game().GetCurrentLevelForJetSkiAtIndex(1, UpgradeType::kUpgradeAcceleration), 4);
    Follow("KSHomeDialog/upgrade");
    Tap("UpgradePage/right");
    RunFor(0.6);  // the new jet ski is shown and its acceleration bar still grows
    // Back is followed by just three frames, so the key arrives while the bar is still growing and
    // has to be ignored.
    Back();
    Frames(3);
    EXPECT_EQ(Page(), MS_UPGRADE_PAGE) << "the back key waits for the bars";
    AwaitSwitch();

    EXPECT_FLOAT_EQ(Find<ui::Bar>("UpgradePage/acceleration/bar").Fill(), 1);
    EXPECT_FALSE(IsShown("UpgradePage/acceleration/next"));
    const float level = Game().GetCurrentLevelForJetSkiAtIndex(1, UpgradeType::kUpgradeSpeed);
    ASSERT_LT(level, 4);
    // At level 2, for example, 87.5 rounds to 88 and the bar is 90 of 177 units wide. Level 4
    // would give the full 177, which is why the level is checked to be lower first.
    const float width = std::nearbyint(level * 0.25f * 175) + 2;
    EXPECT_FLOAT_EQ(Find<ui::Bar>("UpgradePage/topSpeed/bar").Fill(), width / 177);
    EXPECT_TRUE(IsShown("UpgradePage/topSpeed/next"));
    EXPECT_EQ(
        TextOf("UpgradePage/topSpeed/gain"),
        fmt::format("Upgrade {}%", Game().GetNextLevelBoostInPercentForJetSkiAtIndex(1, UpgradeType::kUpgradeSpeed)));

    // Back on the jet ski whose bars are not full, every bar tells its next level again.
    Follow("UpgradePage/left");
    EXPECT_TRUE(IsShown("UpgradePage/acceleration/next"));
    GoBack();
    EXPECT_EQ(Page(), MS_MAIN_MENU);
}

TEST_F(Shopping, EquippingDuringAChangeOfJetSkiKeepsThePlayerInTheGarage) {
    Follow("KSHomeDialog/upgrade");
    Follow("UpgradePage/right");
    // Starts the change back to jet ski 0 without waiting, so the equip tap lands in the middle of
    // it. Jet ski 1, the last one fully shown, is what gets equipped.
    Tap("UpgradePage/left");
    Tap("equip");
    EXPECT_EQ(Game().JetskiIndex(), 1);
    AwaitSwitch();
    EXPECT_EQ(Page(), MS_UPGRADE_PAGE);
}

}  // namespace
}  // namespace wb::game
