/*
 * Checks what can be bought with coins, gems and packs, and what each purchase changes, charges
 * and announces. A test usually sets a balance, clears the recorded notices and buys, then
 * compares the balance, the level reached and the notices. Upgrade tests store their own ladders
 * of cost and boost, so that the expected percentages and values can be worked out by hand.
 * Further tests climb the shipped ladders to their end, where buying again must change nothing.
 */
#include <array>
#include <functional>

#include "engine/log/Log.h"
#include "tests/game/shell/GameStateTest.h"

namespace wb::game {
namespace {

using enum ControlSystemNotificationType;
using enum UpgradeType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Purchases = GameStateTest;

TEST_F(Purchases, OneCoinShortIsRefusedAndTheExactPriceIsEnough) {
    // The add-on purchase has no result to test here, so the check that precedes it supplies one.
    // The refusal notice expected below therefore comes from the check itself, as BuyAddon is not
    // reached when coins are short.
    const auto buyMagnet = [] {
        if (!Game().CheckIfAddonCanBeBought("CoinMagnet")) return false;
        Game().BuyAddon("CoinMagnet", false);
        return true;
    };
    // The prices are read while the array is built, before anything is bought. Read later, they
    // could already be those of the next level.
    const std::pair<int, std::function<bool()>> goods[] = {
        {Game().GetNextLevelCostForJetSkiAtIndex(0, kUpgradeSpeed), [] { return Game().UpgradeTopSpeed(0); }},
        {Game().GetNextLevelNitroCost(2), [] { return Game().UpgradeNitro(2); }},
        {Game().GetCostOfItem(eStoreItemType::JetSkis, 3),
         [] { return Game().BuyStoreItem(eStoreItemType::JetSkis, 3); }},
        {Game().GetNextLevelCostForAddon("CoinMagnet"), buyMagnet},
    };
    for (const auto& [price, buy] : goods) {
        Game().SetTotalCoins(price - 1);
        // Cleared after the balance is set, so that only what buy() announces is counted.
        notices.clear();
        EXPECT_FALSE(buy());
        EXPECT_EQ(Game().GetTotalCoinsInLifetime(), price - 1);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].first, kCSNInsufficientCoins);

        Game().SetTotalCoins(price);
        notices.clear();
        EXPECT_TRUE(buy());
        // The notice carries the balance that is left, not the amount paid, so spending the exact
        // price announces 0.
        EXPECT_THAT(Notices(kCSNCoinSpent), ElementsAre(SaveTable{{"TotalCoins", 0}}));
    }
}

TEST_F(Purchases, JetSkiAboveThePlayersLevelIsRefusedWhateverTheCoins) {
    StoreEdited("Store2.txt", [](SaveTable& table) { TableAt(table.At("jetskis").AsList(), 1).Set("unlockLevel", 2); });
    Game().SetTotalCoins(100'000);
    EXPECT_FALSE(Game().BuyStoreItem(eStoreItemType::JetSkis, 1));
    EXPECT_THAT(Notices(kCSNInsufficientLevel),
                ElementsAre(SaveTable{{"ErrorDescription", "Will be unlocked after level 2"}}));

    // The player has no objectives here, which counts as having finished them, so this call moves
    // the level from 1 to 2. The unlock level itself is enough to buy.
    Game().UpdateLevel();
    EXPECT_TRUE(Game().BuyStoreItem(eStoreItemType::JetSkis, 1));
}

TEST_F(Purchases, FallingUpgradeStopsAtTheEndOfItsRange) {
    StoreEdited("JetSkiSpecifications2.txt", [](SaveTable& table) {
        TableAt(table.At("JetSkiSpecifications").AsList(), 0).At("Acceleration").AsTable().Set("CurrentValue", 3.5f);
    });
    SaveTable announced;
    CS_UpgradeHandler::OnUpgrade.Add(this, [&](UpgradeType, const SaveTable& info) { announced = info; });
    Game().SetTotalCoins(100'000);

    // Asked before the purchase, because afterwards the same call describes the level that
    // follows.
    EXPECT_EQ(Game().GetNextLevelBoostInPercentForJetSkiAtIndex(kSelectedJetSki, kUpgradeAcceleration), 25);
    EXPECT_TRUE(Game().UpgradeAcceleration(kSelectedJetSki));
    // The value falls from 3.5 and is held at 3.0, the end of the range; the listener gets the
    // value after that limit is applied.
    EXPECT_EQ(announced["CurrentValue"], 3.0f);
}

// A value that falls as it improves: its range runs from 1.5 down to 1.0.
TEST_F(Purchases, AFallingValueStopsAtTheLowerEndOfItsRange) {
    StoreEdited("JetSkiSpecifications2.txt", [](SaveTable& table) {
        SaveTable& handling = TableAt(table.At("JetSkiSpecifications").AsList(), 0).At("Handling").AsTable();
        // The list type is spelled out because the values are floats, an int and a list; bare
        // braces would give the compiler no common type to deduce.
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, SaveValue>>{
                 {"MinValue", 1.5f},
                 {"MaxValue", 1.0f},
                 {"CurrentValue", 1.2f},
                 {"CurrentLevel", 0},
                 {"Levels", SaveList{SaveTable{{"Cost", 10}, {"BoostBy", -0.4f}}}}})
            handling.Set(key, value);
    });
    SaveTable announced;
    CS_UpgradeHandler::OnUpgrade.Add(this, [&](UpgradeType, const SaveTable& info) { announced = info; });
    Game().SetTotalCoins(10);

    // The step of 0.4 is 80% of the range of 0.5. The share is taken from the full step, although
    // only 0.2 is left to go.
    EXPECT_EQ(Game().GetNextLevelBoostInPercentForJetSkiAtIndex(0, kUpgradeHandling), 80);
    EXPECT_TRUE(Game().UpgradeSteerSensitivityMultiplier(0));
    // 1.2 less 0.4 would be 0.8, so the value is held at 1.0. The level still rises and the full
    // cost of 10 is charged.
    EXPECT_EQ(announced["CurrentValue"], 1.0f);
    EXPECT_EQ(Game().GetCurrentValueForJetSkiAtIndex(0, kUpgradeHandling), 1.0f);
    EXPECT_EQ(Game().GetCurrentLevelForJetSkiAtIndex(0, kUpgradeHandling), 1);
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 0);
}

TEST_F(Purchases, LevelsAreHeldToTheirRangeAndShowTheirShareOfIt) {
    const SaveList twoLevels{SaveTable{{"Cost", 40}, {"BoostBy", 3}}, SaveTable{{"Cost", 60}, {"BoostBy", 2}}};
    StoreEdited("JetSkiSpecifications2.txt", [&](SaveTable& table) {
        SaveTable& speed = TableAt(table.At("JetSkiSpecifications").AsList(), 0).At("Speed").AsTable();
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, SaveValue>>{
                 {"MinValue", 8}, {"MaxValue", 12}, {"CurrentValue", 10}, {"CurrentLevel", 0}, {"Levels", twoLevels}})
            speed.Set(key, value);
    });
    StoreEdited("PowerupList2.txt", [](SaveTable& table) {
        SaveTable& nitro = TableAt(table.At("Powerups").AsList(), 0);
        // With the minimum above the maximum the range is -2, so a step upwards comes out as a
        // negative share.
        nitro.Set("MinDuration", 6);
        nitro.Set("MaxDuration", 4);
    });
    SaveTable announced;
    CS_UpgradeHandler::OnUpgrade.Add(this, [&](UpgradeType, const SaveTable& info) { announced = info; });

    // The gain is the share of the whole range, unsigned for the jet ski and signed for the nitro.
    EXPECT_EQ(Game().GetNextLevelBoostInPercentForJetSkiAtIndex(0, kUpgradeSpeed), 75);
    EXPECT_EQ(Game().GetNextLevelNitroBoostInPercent(0), -25);

    // The range from 8 to 12 is 4 wide, so a boost of 3 is 75% of it. 10 plus 3 would be 13 and is
    // held at 12, for the whole price of 40.
    Game().SetTotalCoins(40);
    EXPECT_TRUE(Game().UpgradeTopSpeed(0));
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 0);
    EXPECT_EQ(announced["CurrentValue"], 12.0f);
    EXPECT_EQ(Game().GetCurrentLevelForJetSkiAtIndex(0, kUpgradeSpeed), 1);
    EXPECT_EQ(Game().GetNextLevelBoostInPercentForJetSkiAtIndex(0, kUpgradeSpeed), 50);

    Game().SetTotalCoins(1000);
    // The value already stands at 12, yet the second level is still sold: 60 coins buy a level
    // without any gain. What ends the ladder is the number of levels, not the value.
    EXPECT_TRUE(Game().UpgradeTopSpeed(0));
    EXPECT_FLOAT_EQ(Game().GetCurrentValueForJetSkiAtIndex(0, kUpgradeSpeed), 12);
    // At the top the last level's price is still shown, and nothing more is sold.
    EXPECT_EQ(Game().GetNextLevelCostForJetSkiAtIndex(0, kUpgradeSpeed), 60);
    EXPECT_FALSE(Game().UpgradeTopSpeed(0));
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 940);
}

TEST_F(Purchases, AnUnknownUpgradeNamesAGroupThatNoJetSkiHolds) {
    std::vector<std::string> warnings;
    // The listener sees lines of every level and keeps the warnings. The exact match below also
    // shows that looking up the valid type logs no warning.
    const log::Listener console([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    EXPECT_EQ(CS_UpgradeHandler::GetUpgradeStringFromType(kUpgradeHealth), "Health");
    EXPECT_EQ(CS_UpgradeHandler::GetUpgradeStringFromType(static_cast<UpgradeType>(4)), "Invalid");
    EXPECT_THAT(warnings, ElementsAre("Invalid upgrade type!!"));
}

// Each nitro level adds its seconds to the tank; the level is kept as a float and read back rounded after a restart.
TEST_F(Purchases, NitroLevelsAddTheirSecondsAndTheTopLevelStillShowsTheLastPrice) {
    StoreEdited("PowerupList2.txt", [](SaveTable& table) {
        SaveTable& nitro = TableAt(table.At("Powerups").AsList(), 0);
        nitro.Set("Duration", 5.0f);
        nitro.Set("CurrentLevel", 0.0f);
        nitro.Set("MinDuration", 2.0f);
        nitro.Set("MaxDuration", 14.0f);
        nitro.Set("Levels",
                  SaveList{SaveTable{{"Cost", 40}, {"BoostBy", 1.5f}}, SaveTable{{"Cost", 60}, {"BoostBy", 2}}});
    });
    Game().SetTotalCoins(1000);
    EXPECT_EQ(Game().GetNextLevelNitroCost(0), 40);
    // The range from 2 to 14 is 12 wide: 1.5 of 12 is 12.5%, and the next boost of 2 is 16.7%,
    // shown as 17. The tank goes from 5 to 6.5 and then to 8.5 seconds, well short of 14, so the
    // ladder ends for want of levels.
    EXPECT_EQ(Game().GetNextLevelNitroBoostInPercent(0), 12) << "12.5 goes to the even neighbour";
    EXPECT_TRUE(Game().UpgradeNitro(0));
    EXPECT_TRUE(
        Game().Owner().Get<CS_PowerupHandler>()->GetPowerupParameterValueAsObject("CurrentLevel", 0).Is<float>());
    EXPECT_FLOAT_EQ(Game().GetNitroFullStrengthForJetSkiAtIndex(0), 6.5f);
    Restart();
    EXPECT_EQ(Game().GetNitroLevelForJetSkiAtIndex(0), 1);
    EXPECT_EQ(Game().GetNextLevelNitroCost(0), 60);
    EXPECT_EQ(Game().GetNextLevelNitroBoostInPercent(0), 17);
    EXPECT_TRUE(Game().UpgradeNitro(0));
    EXPECT_FLOAT_EQ(Game().GetNitroFullStrengthForJetSkiAtIndex(0), 8.5f);
    EXPECT_FALSE(Game().UpgradeNitro(0));
    EXPECT_EQ(Game().GetNextLevelNitroCost(0), 60);
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 900);
}

TEST_F(Purchases, EveryShippedLadderClimbsToTheEndOfItsRangeAndThenChargesNothing) {
    // Member function pointers let one loop drive the four upgrades, each paired with the type
    // under which its level and value are read back.
    const std::pair<UpgradeType, bool (ControlSystem::*)(int)> upgrades[] = {
        {kUpgradeSpeed, &ControlSystem::UpgradeTopSpeed},
        {kUpgradeAcceleration, &ControlSystem::UpgradeAcceleration},
        {kUpgradeHandling, &ControlSystem::UpgradeSteerSensitivityMultiplier},
        {kUpgradeHealth, &ControlSystem::UpgradeHealth}};
    for (int jetSki = 0; jetSki < kJetSkiCount; ++jetSki) {
        Game().SetTotalCoins(100'000);
        // Each loop buys until it is refused. A refusal could also mean that the coins ran out, so
        // the top level is checked separately afterwards.
        for (const auto& [type, upgrade] : upgrades) {
            while ((Game().*upgrade)(jetSki)) continue;
            EXPECT_TRUE(Game().IsAtTopLevelForJetSkiAtIndex(jetSki, type));
            EXPECT_EQ(Game().GetCurrentLevelForJetSkiAtIndex(jetSki, type), ControlSystemConstants::kMaxUpgradeLevel);
            EXPECT_FLOAT_EQ(Game().GetCurrentValueForJetSkiAtIndex(jetSki, type),
                            Game().GetMaxLimitForJetSkiAtIndex(jetSki, type));
        }
        while (Game().UpgradeNitro(jetSki)) continue;
        EXPECT_TRUE(Game().IsNitroAtTopLevel(jetSki));
        EXPECT_EQ(Game().GetNitroFullStrengthForJetSkiAtIndex(jetSki),
                  Game().GetNitroMaxDurationForJetSkiAtIndex(jetSki));

        notices.clear();
        // Both purchases are tried, because the second operand runs only when the first is
        // refused. At the top not even a notice about missing coins may appear.
        EXPECT_FALSE(Game().UpgradeTopSpeed(jetSki) || Game().UpgradeNitro(jetSki));
        EXPECT_THAT(notices, IsEmpty());
    }
}

TEST_F(Purchases, AddonLevelsCostTheNextLevelAndAddAPercentOverTheInitialStrength) {
    CS_AddOnHandler& handler = *Game().Owner().Get<CS_AddOnHandler>();
    const float initial = handler.GetAddonStrength(AddOn::CoinMagnet);
    // Level owned, then the price and the boost of the next level: the fifth level's once it is owned.
    const std::array<int, 3> prices[] = {{0, 100, 25},   {1, 250, 50},   {2, 600, 75},
                                         {3, 1300, 100}, {4, 2600, 150}, {5, 2600, 150}};
    for (int bought = 1; bought <= 6; ++bought) {
        // The row is the one for the level owned before this purchase, bought - 1. The sixth round
        // starts at level 5 and must leave it there.
        const auto& [level, price, boost] = prices[bought - 1];
        EXPECT_EQ(handler.GetNextAddonLevelCoinValue("CoinMagnet"), price) << level;
        EXPECT_EQ(handler.GetNextLevelAddonBoostValue("CoinMagnet"), boost) << level;
        if (level > 0) {
            // The price of the level owned is the next-level price from one row earlier: at level
            // 2 it is 250, the price shown at level 1.
            EXPECT_EQ(handler.GetCurrentAddonLevelCoinValue("CoinMagnet"), prices[level - 1][1]) << level;
        }
        const int percent = Game().GetNextLevelBoostForAddon("CoinMagnet");
        // This test sets no coins and the level rises all the same: the handler's own call does
        // not depend on the balance.
        handler.BuyAddon("CoinMagnet", false);
        EXPECT_EQ(Game().GetAddonCurrentLevel("CoinMagnet"), std::min(bought, 5));
        // The percentage applies to the initial strength, not to the previous one: level 2 gives
        // 1.5 times the initial strength, not 1.25 times 1.5.
        EXPECT_FLOAT_EQ(handler.GetAddonStrength(AddOn::CoinMagnet), initial * (100 + percent) / 100);
    }
    EXPECT_EQ(Game().GetStoreAddonItems().size(), 4u);
    // A piece costs the same whatever the level asked.
    EXPECT_EQ(handler.GetAddonCostForLevel("SaveMe", 3), 600);
    EXPECT_EQ(handler.GetNextAddonLevelCoinValue("SaveMe"), 600);
}

TEST_F(Purchases, SaveMeCostsOneGem) {
    const int gems = Game().GetTotalGemsInLifetime();
    const int pieces = Game().GetCountOfAvailableOneTimeUseAddon("SaveMe");
    Game().BuySaveMeUsingGems(/*useIt*/ false);
    // A piece that is used at once costs its gem but never joins the stock, so two purchases take
    // 2 gems and add 1 piece.
    Game().BuySaveMeUsingGems(/*useIt*/ true);
    EXPECT_EQ(Game().GetTotalGemsInLifetime(), gems - 2);
    EXPECT_EQ(Game().GetCountOfAvailableOneTimeUseAddon("SaveMe"), pieces + 1);
}

TEST_F(Purchases, APackAnnouncesTheBalanceItLeaves) {
    Game().SetTotalCoins(30);
    Game().SetTotalGems(4);
    // Cleared so that the match below covers just the two packs, in the order they were credited.
    // Credits are announced with the same notice types as spending.
    notices.clear();
    Game().UpdateWhenCoinPackIsPurchased("coinpack1");
    Game().UpdateWhenGemsPackIsPurchased("gempack1");
    EXPECT_THAT(notices,
                ElementsAre(Pair(kCSNCoinSpent, SaveTable{{"TotalCoins", 30 + Game().GetWorthOfPack("coinpack1")}}),
                            Pair(kCSNGemsSpent, SaveTable{{"TotalGems", Game().GetTotalGemsInLifetime()}})));
    EXPECT_EQ(Game().GetTotalGemsInLifetime(), 4 + Game().GetGemsPacksList()[0]["gems"].AsInt());
}

TEST_F(Purchases, OfTwoPacksWithOneIdTheFirstCountsAndItsMarkIsNotKept) {
    StoreEdited("CoinsList2.txt", [](SaveTable& table) {
        // One cost is a number and the other is text; the number must read back as the text 0.99.
        table = {{"CoinsPack", SaveList{SaveTable{{"productId", "twin"}, {"coins", 100}, {"cost", 0.99f}},
                                        SaveTable{{"productId", "twin"}, {"coins", 900}, {"cost", "9.99"}}}}};
    });
    EXPECT_EQ(Game().GetWorthOfPack("twin"), 100);
    EXPECT_EQ(Game().GetCostOfPack("twin"), "0.99");
    Game().UpdateWhenCoinPackIsPurchased("twin");
    EXPECT_EQ(Game().GetCoinPacksList()[0]["purchased"], true);
    EXPECT_FALSE(Game().GetCoinPacksList()[1].AsTable().Contains("purchased"));
    Kill();
    Launch();
    // The mark lives in memory only, so a new launch reads the pack list without it.
    EXPECT_FALSE(Game().GetCoinPacksList()[0].AsTable().Contains("purchased"));
}

TEST_F(Purchases, UnknownPackCreditsNothing) {
    // A gem pack's id is unknown among the coin packs. The call has to throw before it announces
    // anything.
    EXPECT_THROW(Game().UpdateWhenCoinPackIsPurchased("gempack1"), SaveDataError);
    EXPECT_THAT(notices, IsEmpty());
}

}  // namespace
}  // namespace wb::game
