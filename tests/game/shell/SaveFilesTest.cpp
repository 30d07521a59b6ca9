/*
 * Checks that progress on disk survives quitting, killed processes, failing storage and damaged
 * files. The fixture makes a change that reaches every saved file and reads all the files back as
 * tables, so that whole states can be compared. The central tests break a save at its first step,
 * then its second and so on, until a save runs through untouched; after each break the relaunched
 * game must find the old state or the new one, never a mixture. Loading happens at the first
 * Game() call after a launch, which is why files are edited or removed before it.
 */
#include <functional>
#include <map>

#include "engine/storage/Preferences.h"
#include "tests/game/shell/GameStateTest.h"
#include "tests/support/files/ChildProcess.h"

namespace wb::game {
namespace {

// The files that a save writes. The pack list and the multiplier table are read but not saved, so
// they are not here. A newly saved file has to be added, and MakeProgress() has to change it too,
// or the comparisons below miss it.
const std::vector<std::string> kSavedFiles{"AddonList2.txt",   "CheckPointSystem2.txt",     "HealthSystem2.txt",
                                           "PowerupList2.txt", "JetSkiSpecifications2.txt", "ScoreHistory2.txt",
                                           "Store2.txt"};

class SaveFiles : public GameStateTest {
protected:
    /// Changes something in every file.
    void MakeProgress() {
        // Enough for the four purchases that follow, which reach the files for specifications,
        // power-ups, add-ons and the store. The race then changes the checkpoints and the totals,
        // and the damage changes the health.
        Game().SetTotalCoins(10'000);
        Game().UpgradeTopSpeed(2);
        Game().UpgradeNitro(0);
        Game().BuyAddon("CoinMagnet", false);
        Game().BuyStoreItem(eStoreItemType::JetSkis, 1);
        Game().SetMode(GameMode::kGameModeCheckPoint);
        Game().OnSessionStart();
        // Riding the full target distance completes the level, which earns its stars and unlocks
        // the next one.
        Ride(Game().GetCurrentCheckPointTargetDistance());
        Game().OnSessionFinished();
        Game().SetMode(GameMode::kGameModeEndless);
        Game().TakeDamage("LowDamage");
    }

    /// The same, in memory only: purchases and race ends save at once, and a full disk holds those saves back.
    void MakeUnsavedProgress() {
        // Storage fails from the first step on for as long as this object lives; leaving the
        // function makes it work again, with the progress still unsaved.
        const storage::InjectedFailure diskFull(1, /*andAllLater*/ true);
        MakeProgress();
    }

    // Leaves the race running: the coins and the one gem are banked when the caller ends the
    // session.
    void RaceAndCollect(int coins) {
        Game().SetMode(GameMode::kGameModeEndless);
        Game().OnSessionStart();
        Ride(10);
        for (int coin = 0; coin < coins; ++coin) Touch(Tags::cCollectableLayer, "Coin");
        Touch(Tags::cCollectableLayer, "Gem");
        Ride(10);
    }

    static std::map<std::string, SaveTable> AllStored() {
        std::map<std::string, SaveTable> tables;
        for (const std::string& file : kSavedFiles) tables[file] = Stored(file);
        return tables;
    }

    // The process is replaced before the files go, so that nothing of the old state is left in
    // memory to be written again. The next Game() call then starts from the shipped tables.
    void StartAfresh() {
        Kill();
        Launch();
        for (const std::string& file : storage::List("")) storage::Remove(file);
    }
};

TEST_F(SaveFiles, ProgressSurvivesQuitAndRestart) {
    MakeProgress();
    Game().SetJetskiIndex(2);
    Game().SetSteerSensitivity(1.5f);
    // The expected values are taken from the running game, so the test does not depend on the
    // shipped prices and boosts.
    const int coins = Game().GetTotalCoinsInLifetime();
    const float speed = Game().GetJetSkiTopSpeed();
    const float nitro = Game().GetNitroFullStrengthForJetSkiAtIndex(0);

    Restart();

    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), coins);
    EXPECT_EQ(Game().GetTotalGamesPlayed(), 1);
    EXPECT_EQ(Game().JetskiIndex(), 2);
    EXPECT_EQ(Game().SteerSensitivity(), 1.5f);
    EXPECT_EQ(Game().GetJetSkiTopSpeed(), speed);
    EXPECT_EQ(Game().GetNitroFullStrengthForJetSkiAtIndex(0), nitro);
    EXPECT_EQ(Game().GetAddonCurrentLevel("CoinMagnet"), 1);
    EXPECT_TRUE(Game().GetIsPurchasedForStoreItem(eStoreItemType::JetSkis, 1));
    EXPECT_EQ(Game().GetUnlockedLevel(), 1);
    EXPECT_EQ(Game().GetAllCheckpointChallenges()[0]["Stars"].ToInt(), 3);
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(SaveFiles, GoingToTheBackgroundSavesAndKeepsUnknownTotals) {
    StoreEdited("ScoreHistory2.txt", [](SaveTable& table) { table.Set("FromALaterVersion", 7); });
    Game().SetTotalCoins(55);
    GoToBackground();
    // A kill gives the game no further chance to save, so whatever is found afterwards was written
    // on going to the background.
    Kill();
    Launch();

    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 55);
    EXPECT_EQ(Stored("ScoreHistory2.txt")["FromALaterVersion"], 7);
    EXPECT_FALSE(storage::Exists("CoinsList2.txt"));
}

TEST_F(SaveFiles, AFileThatKeepsOneListLosesItsOtherKeysAtTheNextSave) {
    const std::pair<std::string, std::string> lists[] = {
        {"AddonList2.txt", "AddonList"},
        {"PowerupList2.txt", "Powerups"},
        {"JetSkiSpecifications2.txt", "JetSkiSpecifications"},
        {"Store2.txt", "jetskis"},
    };
    for (const auto& [file, list] : lists) {
        StoreEdited(file, [](SaveTable& table) { table.Set("FromALaterVersion", 7); });
    }
    // Loads the edited files. Only the list is taken from each, so the save that follows writes
    // the list alone and the added key is gone.
    Game();
    GoToBackground();
    for (const auto& [file, list] : lists) {
        const SaveTable stored = Stored(file);
        EXPECT_EQ(stored.Entries().size(), 1u) << file;
        EXPECT_TRUE(stored.Contains(list)) << file;
    }
}

TEST_F(SaveFiles, PaidPacksSurviveAKilledProcess) {
    const int gems = Game().GetTotalGemsInLifetime();
    Game().UpdateWhenCoinPackIsPurchased("coinpack2");
    Kill();
    Launch();
    // The first balance is 0, so the whole total comes from the pack. Nothing calls Serialize()
    // before the kill: crediting a pack must save by itself.
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), Game().GetWorthOfPack("coinpack2"));

    Game().UpdateWhenGemsPackIsPurchased("gempack1");
    Kill();
    Launch();
    EXPECT_EQ(Game().GetTotalGemsInLifetime(), gems + Game().GetGemsPacksList()[0]["gems"].AsInt());
}

TEST_F(SaveFiles, WhatARaceBankedAndWhatWasBoughtSurviveAKilledProcess) {
    const int gems = Game().GetTotalGemsInLifetime();
    RaceAndCollect(3);
    Game().OnSessionFinished();
    Kill();
    Launch();
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 3);
    EXPECT_EQ(Game().GetTotalGemsInLifetime(), gems + 1);
    EXPECT_EQ(Game().GetTotalGamesPlayed(), 1);

    // What each purchase changes, read back after the kill.
    struct Case {
        const char* name;
        std::function<void()> buy;
        // A float holds all the results: a flag as 0 or 1, a level, a speed or a duration.
        std::function<float()> bought;
    };
    const Case cases[] = {
        {"jet ski", [] { Game().BuyStoreItem(eStoreItemType::JetSkis, 1); },
         [] { return float(Game().GetIsPurchasedForStoreItem(eStoreItemType::JetSkis, 1)); }},
        {"add-on", [] { Game().BuyAddon("CoinMagnet", false); },
         [] { return float(Game().GetAddonCurrentLevel("CoinMagnet")); }},
        {"upgrade", [] { Game().UpgradeTopSpeed(0); }, [] { return Game().GetJetSkiTopSpeed(); }},
        {"nitro", [] { Game().UpgradeNitro(0); }, [] { return Game().GetNitroFullStrengthForJetSkiAtIndex(0); }},
    };
    for (const Case& each : cases) {
        Game().SetTotalCoins(10'000);
        // The starting balance is stored first. If the purchase failed to save, the relaunch would
        // bring back 10'000 coins and the state before it.
        Game().Serialize();
        const float before = each.bought();
        each.buy();
        const float after = each.bought();
        const int coins = Game().GetTotalCoinsInLifetime();
        // Without a visible change the comparison after the relaunch would pass even if nothing
        // had been saved.
        ASSERT_NE(before, after) << each.name;
        ASSERT_LT(coins, 10'000) << each.name;
        Kill();
        Launch();
        EXPECT_EQ(each.bought(), after) << each.name;
        EXPECT_EQ(Game().GetTotalCoinsInLifetime(), coins) << each.name;
    }

    Game().SetTotalGems(5);
    Game().Serialize();
    const int saveMes = Game().GetCountOfAvailableOneTimeUseAddon("SaveMe");
    Game().BuySaveMeUsingGems(false);
    Kill();
    Launch();
    EXPECT_EQ(Game().GetTotalGemsInLifetime(), 4);
    EXPECT_EQ(Game().GetCountOfAvailableOneTimeUseAddon("SaveMe"), saveMes + 1);
}

TEST_F(SaveFiles, WhicheverStepOfASaveFailsTheFilesAreAllOldOrAllNew) {
    Game().Serialize();
    const auto before = AllStored();
    MakeProgress();
    ASSERT_TRUE(Game().Serialize());
    const auto after = AllStored();
    for (const std::string& file : kSavedFiles) ASSERT_NE(before.at(file), after.at(file)) << file;

    // The first pass fails a single step and lets later ones work, the second fails everything
    // from that step on, as a full disk would.
    for (const bool andAllLater : {false, true}) {
        for (int nth = 1;; ++nth) {
            StartAfresh();
            Game().Serialize();
            // The ordinary progress would save on its own and leave no old state on disk for the
            // failing save to fall back to.
            MakeUnsavedProgress();
            bool saved = false;
            {
                // The inner block ends the failure before the relaunch, so recovery runs on
                // working storage.
                const storage::InjectedFailure failure(nth, andAllLater);
                saved = Game().Serialize();
                // The save had fewer steps than nth, so each of them has been tried. Seven files
                // need at least seven steps; fewer would mean that the failures did not reach
                // every file.
                if (!failure.Happened()) {
                    EXPECT_GT(nth, std::ssize(kSavedFiles));
                    break;
                }
            }
            Kill();
            Launch();
            Game();

            const auto stored = AllStored();
            // A save that reports success must leave the new files. One that reports failure may
            // leave either state, as long as it is complete.
            EXPECT_TRUE(stored == after || (stored == before && !saved))
                << "step " << nth << (andAllLater ? " and all later" : "") << " failed";
        }
    }
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(SaveFiles, KilledBySignalAtAnyStepOfASaveTheGameComesBackWhole) {
    struct Case {
        const char* name;
        std::function<void()> change;  // made in memory
        std::function<void()> save;    // in the process that is killed
    };
    const auto serialize = [] { Game().Serialize(); };
    // The change is made first and stays in memory; only the save runs under the kill. For the
    // race, ending the session is itself the save.
    std::vector<Case> cases{{"progress in every file", [&] { MakeUnsavedProgress(); }, serialize},
                            {"a race's coins banked", [&] { RaceAndCollect(2); }, [] { Game().OnSessionFinished(); }}};
    if (test::KillTestInFull()) {
        // A purchase saves by itself.
        const auto withCoins = [] { Game().SetTotalCoins(10'000); };
        cases.push_back({"a jet ski bought", withCoins, [] { Game().BuyStoreItem(eStoreItemType::JetSkis, 2); }});
        cases.push_back({"an add-on bought", withCoins, [] { Game().BuyAddon("CoinMagnet", false); }});
        cases.push_back({"an upgrade bought", withCoins, [] { Game().UpgradeTopSpeed(1); }});
        cases.push_back({"a coin pack paid", [] {}, [] { Game().UpdateWhenCoinPackIsPurchased("coinpack2"); }});
        cases.push_back({"a gem pack paid", [] {}, [] { Game().UpdateWhenGemsPackIsPurchased("gempack1"); }});
    }
    // Collects temporary and journal files at any depth of the data folder. After a relaunch none
    // may be left, whether the save was completed or undone.
    const auto leftOver = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataPath())) {
            const std::string name = entry.path().filename();
            if (name.ends_with(".tmp") || name.ends_with(".journal")) names.push_back(name);
        }
        return names;
    };

    for (const Case& each : cases) {
        StartAfresh();
        Game().Serialize();
        const auto before = AllStored();
        each.change();
        // An undisturbed run in this process gives the two states that are allowed after a kill.
        each.save();
        const auto after = AllStored();
        ASSERT_NE(before, after) << each.name;

        int steps = 1;
        for (;; ++steps) {
            StartAfresh();
            Game().Serialize();
            each.change();
            // The child works on the state prepared here, so the unsaved change is part of what it
            // saves. This process keeps its own copy unsaved and drops it with Kill(), so the
            // files hold just what the child got done.
            const bool killed = test::KilledInChild([&] {
                const storage::InjectedFailure kill(steps, storage::InjectedFailure::Kill{});
                each.save();
            });
            Kill();
            Launch();
            Game();
            const auto stored = AllStored();
            EXPECT_TRUE(stored == before || stored == after) << each.name << ", killed at step " << steps;
            EXPECT_THAT(leftOver(), testing::IsEmpty()) << each.name << ", killed at step " << steps;
            // The child outlived the save, which therefore has fewer steps than this number. With
            // no interruption the old state is no longer acceptable.
            if (!killed) {
                EXPECT_EQ(stored, after) << each.name;
                break;
            }
        }
        RecordProperty(each.name, steps - 1);
        // The last round was not killed, so steps - 1 kills took place. With seven files that
        // makes at least 14 points of interruption.
        EXPECT_GT(steps, 2 * std::ssize(kSavedFiles)) << each.name;
    }
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(SaveFiles, DamagedFileIsKeptAsideAndCostsNoOtherFile) {
    MakeProgress();
    Game().Serialize();
    const std::string whole = storage::Read("AddonList2.txt").value();
    const int coins = Game().GetTotalCoinsInLifetime();

    // The contents range from an empty file to the true beginning of a whole one, so a file cut
    // short must be noticed as well as plain rubbish.
    for (const std::string& damaged : {std::string(), std::string("not Base64!"), std::string("QUJD"),
                                       whole.substr(0, whole.size() / 2), whole.substr(0, 3 + 64)}) {
        storage::Write("AddonList2.txt", damaged);
        Kill();
        Launch();
        // The add-on falls back to its shipped level, while the coins, which are kept in another
        // file, stay as they were.
        EXPECT_EQ(Game().GetAddonCurrentLevel("CoinMagnet"), 0);
        EXPECT_EQ(Game().GetTotalCoinsInLifetime(), coins);
        Restart();
        EXPECT_EQ(storage::Read("AddonList2.txt.damaged"), damaged);
        // Removed so that the next round finds its own copy and not the one from this round.
        storage::Remove("AddonList2.txt.damaged");
    }
}

TEST_F(SaveFiles, DamagedFileThatCannotBeMovedIsNotOverwritten) {
    storage::Write("Store2.txt", "damaged");
    {
        // The damaged file can neither be read nor moved aside during this load. The later save
        // must still set it aside before it writes to that name.
        const storage::InjectedFailure failure(1, /*andAllLater*/ true);
        Game();
    }
    EXPECT_TRUE(Game().Serialize());
    EXPECT_EQ(storage::Read("Store2.txt.damaged"), "damaged");
}

TEST_F(SaveFiles, FileThatLacksWhatItsHandlerNeedsCountsAsDamaged) {
    // The return type is written out because a lambda would otherwise return a copy, and the edits
    // would be lost.
    const auto first = [](SaveTable& table, const char* list) -> SaveTable& {
        return TableAt(table.At(list).AsList(), 0);
    };
    // These files can be read but break a rule: a key is missing, a number does not fit an int, a
    // list is too short, a cost is not whole, a level is negative, or a key is not a number.
    const std::pair<std::string, std::function<void(SaveTable&)>> cases[] = {
        {"ScoreHistory2.txt",
         [](SaveTable& table) {
             table = {{"TotalCoins", 5}};
         }},
        {"ScoreHistory2.txt", [](SaveTable& table) { table.Set("TotalCoins", 1e20f); }},
        {"HealthSystem2.txt", [](SaveTable& table) { table.Set("LowDamage", "some"); }},
        {"Store2.txt", [](SaveTable& table) { table.At("jetskis").AsList().pop_back(); }},
        {"Store2.txt", [&](SaveTable& table) { first(table, "jetskis").Set("cost", 1.5f); }},
        {"PowerupList2.txt", [&](SaveTable& table) { first(table, "Powerups").Set("FillTime", 0); }},
        {"PowerupList2.txt", [&](SaveTable& table) { first(table, "Powerups").Set("Levels", SaveList{}); }},
        {"JetSkiSpecifications2.txt", [&](SaveTable& table) { first(table, "JetSkiSpecifications").Set("Speed", 1); }},
        {"AddonList2.txt", [&](SaveTable& table) { first(table, "AddonList").Set("name", "SaveMe"); }},
        {"AddonList2.txt", [&](SaveTable& table) { first(table, "AddonList").Set("currentLevel", -1); }},
        {"CheckPointSystem2.txt", [](SaveTable& table) { table.Set("UnlockedLevel", 500); }},
        {"CoinsList2.txt", [](SaveTable& table) { table = {}; }},
        {"LevelupMultiplier2.txt", [](SaveTable& table) { table.Set("ten", 2); }},
    };
    for (const auto& [file, edit] : cases) {
        StartAfresh();
        StoreEdited(file, edit);
        // The first call in here loads the edited file. The game must then play on and save as
        // usual, not just notice the damage.
        MakeProgress();
        EXPECT_TRUE(storage::Exists(file + ".damaged")) << file;
    }
}

TEST_F(SaveFiles, ComingBackFromTheBackgroundAsksForFriendsChallengesAfresh) {
    Game();
    // One frame runs before the flag is set, so that the start of the game is over and cannot be
    // what clears it.
    Frame();
    storage::prefs::SetInt("HasFetchedChallengeData", 1);
    GoToBackground();
    Frame();
    // A frame in the background must leave the flag alone; it is cleared only once the game has
    // returned.
    EXPECT_EQ(storage::prefs::GetInt("HasFetchedChallengeData"), 1);
    ReturnToForeground();
    Frame();
    EXPECT_EQ(storage::prefs::GetInt("HasFetchedChallengeData"), 0);
}

TEST_F(SaveFiles, PreferencesOutOfRangeAreHeldWithinIt) {
    storage::prefs::SetInt("JetskiSelected", 9);
    storage::prefs::SetFloat("SteerSensitivity", 3);
    EXPECT_EQ(Game().JetskiIndex(), kJetSkiCount - 1);
    EXPECT_EQ(Game().SteerSensitivity(), 2);
    // The lower limit of 1 is applied before storing, so the preference itself stays in range.
    // Values read at load are limited as well: 3 becomes 2 above.
    Game().SetSteerSensitivity(0.5f);
    EXPECT_EQ(storage::prefs::GetFloat("SteerSensitivity"), 1);
}

}  // namespace
}  // namespace wb::game
