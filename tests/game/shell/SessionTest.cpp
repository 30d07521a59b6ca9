/*
 * Plays races through the Game object and checks the figures, notices, events and stored records
 * that come out. Many tests call Start and then move the race on with Ride, Touch and RunFor;
 * others fetch a handler from Owner() and call its Scheduler themselves, which fixes the metres
 * and seconds of a tick exactly. Listeners hang on static events of the handler classes, so they
 * can be added before the race begins and then also hear what Start causes. Tests that need other
 * settings edit the stored tables before they first call Game().
 */
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "tests/game/shell/GameStateTest.h"

namespace wb::game {
namespace {

using enum ControlSystemNotificationType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Adds to GameStateTest a log of add-on events and a way to begin a race. The log fills from the
// constructor on and runs across races, so a test that wants only later events clears it first.
class Session : public GameStateTest {
protected:
    Session() {
        CS_AddOnHandler::OnAddonUpdate.Add(
            this, [this](AddOn addon, AddOnState state) { addons.emplace_back(addon, state); });
    }

    // Begins a race without finishing the one before, so calling it twice restarts in place. The
    // mode is set before the reset and the start, and the notices they cause are dropped; addons
    // is left as it is.
    void Start(GameMode mode = GameMode::kGameModeEndless) {
        Game().SetMode(mode);
        Game().ResetAfterSession();
        Game().OnSessionStart();
        notices.clear();
    }

    // Reads the strength in force at the moment of the call, which a bought level raises.
    static float Strength(AddOn addon) { return Game().Owner().Get<CS_AddOnHandler>()->GetAddonStrength(addon); }

    std::vector<std::pair<AddOn, AddOnState>> addons;
};

TEST_F(Session, ScoreIsMetresPlusCoinsPlusBonusAndJoinsTheTotalsAtTheEnd) {
    const int gems = Game().GetTotalGemsInLifetime();
    Start();
    Ride(10);
    Touch(Tags::cCollectableLayer, "Coin");
    Touch(Tags::cCollectableLayer, "Gem");
    Ride(2.5f);

    // 10 + 2.5 metres and one coin make 13.5; the last tick alone brought 2.5 metres and the coin,
    // so 3.5. The gem adds nothing to the score.
    EXPECT_EQ(Notices(kCSNScoreUpdate).back(), (SaveTable{{"SessionScore", 13.5f},
                                                          {"SessionScoreLastFrame", 3.5f},
                                                          {"SessionCoins", 1},
                                                          {"SessionCoinsLastFrame", 1},
                                                          {"SessionDistance", 12.5f},
                                                          {"SessionDistanceLastFrame", 2.5f}}));
    // Halves go to the even number: 12.5 metres show as 12, and a score of 13.5 as 14.
    EXPECT_EQ(Game().GetSessionDistanceCovered(), 12);
    EXPECT_EQ(Game().GetSessionScore(), 14);
    // A gem joins the lifetime total as it is touched, while the coin waits for the end of the
    // session, hence the 0 on the next line.
    EXPECT_THAT(Notices(kCSNGemsSpent), ElementsAre(SaveTable{{"TotalGems", gems + 1}}));
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 0);

    Game().OnNearMiss(Game().Owner());
    // A displacement that is not a number must be dropped: once added, it would turn every later
    // sum of metres into NaN.
    Game().UpdatePlayerDisplacement(NAN);
    Ride(0.5f);
    Game().OnSessionFinished();
    // Metres after the finish count for nothing. The totals stay at 12.5 + 0.5 = 13 metres, and
    // the score at 13 plus one coin plus the near-miss strength.
    Ride(100);
    EXPECT_EQ(Game().GetHighestScoreInLifetime(), 14 + Strength(AddOn::NearMiss));
    EXPECT_EQ(Game().GetTotalDistanceCoveredInLifetime(), 13);
    EXPECT_EQ(Game().GetTotalCoinsInLifetime(), 1);
    EXPECT_EQ(Game().GetTotalGemsInLifetime(), gems + 1);
    EXPECT_EQ(storage::prefs::GetFloat("Distance"), 13);
}

TEST_F(Session, RunAndLifetimeFiguresRoundHalvesToEven) {
    auto& handler = *Game().Owner().Get<CS_ScoreHandler>();
    // The raw figures are written straight into the handler, so only the rounding in the getters
    // is under test: 12.5 gives 12, 13.5 gives 14 and 13.4 gives 13.
    for (const auto& [metres, want] : {std::pair{12.5f, 12}, {13.5f, 14}, {13.4f, 13}}) {
        handler.CurrentSessionScore().DistanceCovered = metres;
        handler.CurrentSessionScore().Score = metres;
        handler.CumulativeScore().MaxDistanceCoveredInSingleRun = metres;
        handler.CumulativeScore().TotalDistanceCovered = metres;
        handler.CumulativeScore().MaxScoreInSingleRun = metres;
        EXPECT_EQ(Game().GetSessionDistanceCovered(), want) << metres;
        EXPECT_EQ(Game().GetSessionScore(), want) << metres;
        EXPECT_EQ(Game().GetLongestRunInLifetime(), want) << metres;
        EXPECT_EQ(Game().GetTotalDistanceCoveredInLifetime(), want) << metres;
        EXPECT_EQ(Game().GetHighestScoreInLifetime(), want) << metres;
    }
}

TEST_F(Session, HighScoreIsAnnouncedOnceAndNeverInTheFirstRun) {
    Start();
    // This run sets the record of 100 that the second run has to beat; a first run has nothing to
    // beat and stays silent.
    Ride(100);
    Game().OnSessionFinished();
    EXPECT_THAT(Notices(kCSNHighScore), IsEmpty());

    Start();
    // Equalling the record is not enough. The next metre makes 101 and is announced; the one after
    // makes 102 and must not be announced again.
    Ride(100);
    EXPECT_THAT(Notices(kCSNHighScore), IsEmpty());
    Ride(1);
    Ride(1);
    EXPECT_EQ(Notices(kCSNHighScore).size(), 1u);
}

TEST_F(Session, PauseHoldsTheTicksAndLosesNoMetres) {
    Start();
    Game().OnSessionPause();
    // Displacement still arrives during the pause, but no tick reports it. The 7 + 7 metres wait,
    // and the first frame after the resume counts all 14.
    Ride(7);
    Ride(7);
    EXPECT_THAT(notices, IsEmpty());
    Game().OnSessionResume();
    Frame();
    EXPECT_EQ(Game().GetSessionDistanceCovered(), 14);
}

TEST_F(Session, ScoreMultiplierDoublesCoinsUntilItIsAboutToFinish) {
    Start();
    Touch(Tags::cAddonLayer, "ScoreMultiplier");
    Touch(Tags::cCollectableLayer, "Coin");
    // Riding no metres still runs a tick, which is what moves the touched coin into the score.
    Ride(0);
    EXPECT_EQ(Game().GetSessionCoins(), 2);
    // The multiplier works twice: the coin counts as 2 when touched, and the tick doubles those 2
    // again to 4.
    EXPECT_EQ(Game().GetSessionScore(), 4);

    const float length = Strength(AddOn::ScoreMultiplier);
    // The three runs stop at 70, 85 and 100 percent of the length, on either side of the warning
    // at 80 percent and at the end.
    RunFor(0.7 * length);
    EXPECT_EQ(addons.back().second, AddOnState::Started);
    RunFor(0.15 * length);
    EXPECT_EQ(addons.back().second, AddOnState::AboutToFinish);
    RunFor(0.15 * length);
    EXPECT_EQ(addons.back().second, AddOnState::Finished);
    Touch(Tags::cAddonLayer, "MegaCoins");
    // The multiplier has finished, so the MegaCoins strength is added undoubled, and at once,
    // without waiting for a tick.
    EXPECT_EQ(Game().GetSessionCoins(), 2 + Strength(AddOn::MegaCoins));
}

TEST_F(Session, HitEndsCancellableAddonsAndStopsTheTimersOfTheOthers) {
    Start();
    for (const char* name : {"CoinMagnet", "SaveMe", "CoinMagnet", "ScoreMultiplier"}) Game().UseAddon(name);
    // Drops the Started events of the four uses, so that what follows comes from the hit alone.
    addons.clear();

    // The armoured hit costs no health but still ends both uses of CoinMagnet and the
    // ScoreMultiplier. The 30 seconds after it give any timer still running the time to send a
    // second warning or finish, which the exact list below would catch.
    Touch(Tags::cObstacleLayer, "HighDamage", /*armoured*/ true);
    RunFor(30);

    EXPECT_EQ(Game().GetCurrentHealth(), 100);
    EXPECT_THAT(addons, ElementsAre(Pair(AddOn::CoinMagnet, AddOnState::Finished),
                                    Pair(AddOn::CoinMagnet, AddOnState::Finished),
                                    Pair(AddOn::ScoreMultiplier, AddOnState::Finished)));
    // The spared save-me stays on, with no word of it, until the race ends.
    EXPECT_TRUE(Game().Owner().Get<CS_AddOnHandler>()->CheckIfAddonIsActive(AddOn::SaveMe));
    Game().OnSessionFinished();
    EXPECT_FALSE(Game().Owner().Get<CS_AddOnHandler>()->CheckIfAddonIsActive(AddOn::SaveMe));
    EXPECT_EQ(addons.size(), 3u);
}

TEST_F(Session, AddonsStaySilentWhenUsedUpUnknownArmourOrPastTheFinish) {
    Start();
    Game().UseAddon("SaveMe");
    // The use above took the last SaveMe. The touch below must then start nothing and must not
    // push the count under 0.
    ASSERT_EQ(Game().GetCountOfAvailableOneTimeUseAddon("SaveMe"), 0);
    addons.clear();

    for (const char* tag : {"SaveMe", "Armour", "Banana"}) Touch(Tags::cAddonLayer, tag);
    Game().OnSessionFinished();
    // Long enough for a timer of the running SaveMe to fire, had the end of the session left one.
    RunFor(30);

    EXPECT_THAT(addons, IsEmpty());
    EXPECT_EQ(Game().GetCountOfAvailableOneTimeUseAddon("SaveMe"), 0);
}

// A near miss of strength 25.9 scores 25 points; a ten-second add-on warns after 8 s and ends 2 s later, and its
// first level of 20 % makes it 12 s.
TEST_F(Session, AddonStrengthsAreCutToWholePointsWarnAtFourFifthsAndGrowByTheLevelsPercent) {
    // The edit comes before the first call of Game(), so that the add-on handler works from the
    // changed strength.
    StoreEdited("AddonList2.txt", [](SaveTable& table) {
        for (SaveValue& entry : table.At("AddonList").AsList()) {
            if (entry["name"].AsText() == "NearMiss") entry.AsTable().Set("strengthToUse", 25.9f);
        }
    });
    Start();
    Game().OnNearMiss(Game().Owner());
    EXPECT_EQ(Game().GetBonusScored(), 25);
    EXPECT_THAT(addons, ElementsAre(Pair(AddOn::NearMiss, AddOnState::Consumed)));

    std::vector<std::pair<AddOnState, double>> times;
    CS_AddOnHandler::OnAddonUpdate.Add(this, [&](AddOn, AddOnState state) { times.emplace_back(state, Time::Now()); });
    // The times below rest on this base strength: the warning at 0.8 × 10 = 8 s, the end at 10 s,
    // and 10 × 1.2 = 12 after the first level.
    ASSERT_EQ(Strength(AddOn::ScoreMultiplier), 10);
    const double start = Time::Now();
    Game().UseAddon("ScoreMultiplier");
    RunFor(11);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0], std::pair(AddOnState::Started, start));
    EXPECT_EQ(times[1].first, AddOnState::AboutToFinish);
    EXPECT_NEAR(times[1].second - start, 8, 1.0 / 32);
    EXPECT_EQ(times[2].first, AddOnState::Finished);
    EXPECT_NEAR(times[2].second - times[1].second, 2, 1.0 / 32);

    // Gives the player coins enough for the purchase; BuyAddon is here to raise the level.
    Game().SetTotalCoins(100'000);
    Game().Owner().Get<CS_AddOnHandler>()->BuyAddon("ScoreMultiplier", false);
    EXPECT_EQ(Game().GetAddonCurrentLevel("ScoreMultiplier"), 1);
    EXPECT_EQ(Strength(AddOn::ScoreMultiplier), 12);

    // The first use takes the only SaveMe there is, so the second finds none and leaves its line
    // in the log.
    Game().UseAddon("SaveMe");
    Game().UseAddon("SaveMe");
    EXPECT_TRUE(Logged("AddonHandler: UseOneTimeUsableAddon() 0"));
}

TEST_F(Session, DamageGoesByTagAndSparesCheckPointRaces) {
    std::vector<int> health;
    // Added before Start, so the full health announced at the start of each race is part of the
    // list.
    CS_HealthHandler::OnHealthUpdate.Add(
        this, [&](const SaveTable& info) { health.push_back(info["CurrentHealth"].AsInt()); });
    Start();
    for (const char* tag : {"LowDamage", "NoDamage", "Untagged", "MediumDamage", "HighDamage", "HighDamage"}) {
        Touch(Tags::cObstacleLayer, tag);
    }
    Game().RestoreFullHealth();
    Game().OnHeadonCollision();
    // A new race brings health back to 100, and in this mode the head-on crash that follows
    // neither hurts nor announces anything.
    Start(GameMode::kGameModeCheckPoint);
    Game().OnHeadonCollision();

    // Start gives 100, low damage takes 10, NoDamage repeats 90 because it is announced all the
    // same, and Untagged says nothing. Medium takes 25, high 50 to leave 15, and the next high hit
    // stops at 0. Then come the restore, the crash, and the start of the check point race.
    EXPECT_THAT(health, ElementsAre(100, 90, 90, 65, 15, 0, 100, 0, 100));
}

TEST_F(Session, EachDamageTypeHitsUnderItsOwnName) {
    // Fixes the numbers of the enumerators as well as their names. The values just outside the
    // range, 5 and -1, must both give Invalid.
    const std::pair<int, std::string_view> names[] = {{0, "HighDamage"}, {1, "MediumDamage"}, {2, "LowDamage"},
                                                      {3, "NoDamage"},   {4, "HeadonDamage"}, {5, "Invalid"},
                                                      {-1, "Invalid"}};
    for (const auto& [value, name] : names) {
        EXPECT_EQ(CS_HealthHandler::GetStringForDamageType(static_cast<DamageType>(value)), name) << value;
    }

    std::vector<int> health;
    CS_HealthHandler::OnHealthUpdate.Add(
        this, [&](const SaveTable& info) { health.push_back(info["CurrentHealth"].AsInt()); });
    Start();
    auto& handler = *Game().Owner().Get<CS_HealthHandler>();
    handler.TakeDamage(DamageType::kDamageTypeLow);
    handler.TakeDamage(static_cast<DamageType>(5));
    handler.TakeDamage(DamageType::kDamageHeadon);

    // An out-of-range type names no damage: nothing changes and nothing is announced.
    EXPECT_THAT(health, ElementsAre(100, 90, 0));
}

TEST_F(Session, AStoredHealthTableWinsEvenWithoutADamageThatShips) {
    // Replaces the whole table and leaves out MediumDamage, so the test shows that no shipped
    // value is filled in for it.
    StoreEdited("HealthSystem2.txt", [](SaveTable& table) {
        table = {{"FullHealth", 100}, {"CurrentHealth", 100}, {"HighDamage", 60}, {"LowDamage", 30}, {"NoDamage", 0}};
    });
    std::vector<int> health;
    CS_HealthHandler::OnHealthUpdate.Add(
        this, [&](const SaveTable& info) { health.push_back(info["CurrentHealth"].AsInt()); });
    Start();
    ASSERT_EQ(Game().GetCurrentHealth(), 100);
    // Drops the 100 announced by Start; the list then holds the hits alone: 100 - 30 = 70, 70
    // again for NoDamage, 70 - 60 = 10, and 0 instead of -50.
    health.clear();
    for (const char* tag : {"LowDamage", "MediumDamage", "NoDamage", "HighDamage", "HighDamage"}) {
        Touch(Tags::cObstacleLayer, tag);
    }

    // The hit that the file names no damage for changes nothing and is not announced.
    EXPECT_THAT(health, ElementsAre(70, 70, 10, 0));
    // A missing damage does not make the table count as broken, so no .damaged file appears beside
    // it.
    EXPECT_FALSE(storage::Exists("HealthSystem2.txt.damaged"));
}

TEST_F(Session, HealthAboveTheCeilingLastsUntilTheFirstHit) {
    // The starting health of 120.5 comes from the jet ski, while the ceiling of 100 and the low
    // damage of 10 come from the health table. The test needs the two to differ.
    StoreEdited("JetSkiSpecifications2.txt", [](SaveTable& table) {
        TableAt(table.At("JetSkiSpecifications").AsList(), 0).At("Health").AsTable().Set("CurrentValue", 120.5f);
    });
    StoreEdited("HealthSystem2.txt", [](SaveTable& table) {
        table.Set("FullHealth", 100);
        table.Set("LowDamage", 10);
    });
    std::vector<int> health;
    CS_HealthHandler::OnHealthUpdate.Add(
        this, [&](const SaveTable& info) { health.push_back(info["CurrentHealth"].AsInt()); });
    Game().SetJetskiIndex(0);
    Start();
    // 120 - 10 would leave 110, which is cut to the ceiling of 100. The restore then goes back to
    // the jet ski's own 120, not to the ceiling.
    Touch(Tags::cObstacleLayer, "LowDamage");
    Game().RestoreFullHealth();
    Game().OnHeadonCollision();

    // 120.5 rounds to the even 120; a hit is held to the ceiling, a head-on crash takes the ceiling off.
    EXPECT_THAT(health, ElementsAre(120, 100, 120, 20));
}

TEST_F(Session, NitroDrainsInGameTimeAndRefillsOnlyAfterwards) {
    std::vector<PowerupState> edges;
    // Updates are left out because their number depends on the frames; only the start and the
    // finish matter here.
    CS_PowerupHandler::OnPowerup.Add(this, [&](PowerupType, PowerupState state) {
        if (state != PowerupState::kPowerupUpdated) edges.push_back(state);
    });
    Start();
    Frame();
    Game().UseNitro();
    // A second press during the boost must do nothing; the list of edges below holds a single
    // start.
    Game().UseNitro();
    RunFor(1);
    // With the time scale at 0 the next ten seconds drain nothing, so only the one second before
    // them is missing from the tank of 4.
    Time::SetScale(0);
    RunFor(10);
    Time::SetScale(1);
    EXPECT_NEAR(Game().GetCurrentNitroStrength(), 3, 0.05);

    // Three seconds are left in the tank, so this just empties it and ends the boost.
    RunFor(3.1);
    EXPECT_FALSE(Game().IsNitroActive());
    EXPECT_THAT(edges, ElementsAre(PowerupState::kPowerupStarted, PowerupState::kPowerupFinished));
    RunFor(15);
    EXPECT_NEAR(Game().GetCurrentNitroStrength(), 2, 0.1);
    // At the pace of 2 in 15 seconds, 45 seconds would give 6; the tank stops at its full size of
    // 4.
    RunFor(30);
    EXPECT_NEAR(Game().GetCurrentNitroStrength(), 4, 0.05);
}

// A tank of 10 s that fills in 40 s gains 0.0625 s a 0.25 s tick; the last tick may overshoot, and then it stops.
TEST_F(Session, TheTankFillsByTicksAndStopsOnceFull) {
    Game().SetJetskiIndex(0);
    auto* nitro = Game().Owner().Get<CS_PowerupHandler>();
    nitro->SetPowerupParameter("FillTime", 40, 0);
    const struct {
        float startTank;
        int ticks;
        float after;
    } cases[] = {{0, 1, 0.0625f}, {0, 159, 9.9375f},    {0, 160, 10},
                 {0, 161, 10},    {9.99f, 1, 10.0525f}, {9.99f, 2, 10.0525f}};
    for (const auto& c : cases) {
        // Start fills the tank to the Duration of the moment, so this value becomes the starting
        // fill. Setting Duration to 10 after Start then raises the full size without adding to the
        // tank; the order of the three calls matters.
        nitro->SetPowerupParameter("Duration", c.startTank, 0);
        Start();
        nitro->SetPowerupParameter("Duration", 10, 0);
        // Calls the tick directly, with no metres and exactly 0.25 s. From 0, 160 ticks give 160 ×
        // 0.0625 = 10 and one more adds nothing; from 9.99 the first tick lands on 10.0525, and
        // the second leaves it there.
        for (int tick = 0; tick < c.ticks; ++tick) nitro->Scheduler(0, 0.25f);
        EXPECT_FLOAT_EQ(nitro->PowerupStrength(), c.after) << c.startTank << " after " << c.ticks;
    }
}

TEST_F(Session, AnEmptyTankStartsAndFinishesTheBoostWithinThePress) {
    StoreEdited("PowerupList2.txt",
                [](SaveTable& table) { TableAt(table.At("Powerups").AsList(), 0).Set("Duration", 0.0f); });
    Game().SetJetskiIndex(0);
    std::vector<PowerupState> states;
    CS_PowerupHandler::OnPowerup.Add(this, [&](PowerupType, PowerupState state) { states.push_back(state); });
    Start();
    // Forgets what Start announced, so that the list shows the press alone.
    states.clear();

    Game().UseNitro();
    // Checked before another frame runs: both states must come out of the UseNitro call itself,
    // with no update between them.
    EXPECT_THAT(states, ElementsAre(PowerupState::kPowerupStarted, PowerupState::kPowerupFinished));
    EXPECT_FALSE(Game().IsNitroActive());
    RunFor(2);
    EXPECT_EQ(states.size(), 2u);  // a tank at its full size of 0 does not fill
}

// A race restarted in place while boosting must not carry the old boost over, nor drain the new tank twice.
TEST_F(Session, ARestartedRaceBeginsWithAFullTankAndNoBoost) {
    Start();
    Game().UseNitro();
    RunFor(1);
    ASSERT_TRUE(Game().IsNitroActive());

    Start();
    // A boost carried over would show up here as a tank one second short.
    RunFor(1);
    EXPECT_FALSE(Game().IsNitroActive());
    EXPECT_EQ(Game().GetCurrentNitroStrength(), Game().GetFullNitroStrength());
    Game().UseNitro();
    RunFor(1);
    // One second of boost must cost one second of tank; drained twice, it would be down by two.
    EXPECT_NEAR(Game().GetCurrentNitroStrength(), Game().GetFullNitroStrength() - 1, 0.05);
}

// The limit itself is still in time; whole seconds are cut, not rounded; a level that has ended keeps its figures.
// A level table needs no "id" of its own.
TEST_F(Session, ACheckPointRaceEndsOnlyPastItsLimitAndThenStandsStill) {
    StoreEdited("CheckPointSystem2.txt", [](SaveTable& table) {
        SaveTable& level = TableAt(table.At("CheckPoints").AsList(), 0);
        // Copies the level entry by entry without its id and puts the copy in its place.
        SaveTable withoutId;
        for (const auto& [key, value] : level.Entries())
            if (key != "id") withoutId.Set(key, value);
        level = withoutId;
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, SaveValue>>{
                 {"Distance", 1000}, {"TimeHigh", 60.9f}, {"TimeMedium", 50}, {"TimeLow", 40}})
            level.Set(key, value);
    });
    CS_CheckPointHandler& handler = *Game().Owner().Get<CS_CheckPointHandler>();
    SaveTable report;
    CS_CheckPointHandler::OnCheckPointSystemUpdate.Add(this, [&](const SaveTable& info) { report = info; });
    handler.OnSessionStart();

    handler.Scheduler(100, 10.5f);
    // The limit and the time taken are each cut to whole seconds before they are subtracted: 60 -
    // 10 = 50 here, and 60 - 61 = -1 at the end, where cutting the difference of -0.25 would give
    // 0.
    EXPECT_EQ(report["RemainingTime"], 50);
    // Brings the time to exactly 60.9, the limit, which still counts as in time.
    handler.Scheduler(100, 50.4f);
    EXPECT_EQ(handler.GetCurrentCheckpointStatus(), CheckPointState::kCheckPointInProgress);
    EXPECT_EQ(report["RemainingTime"], 0);
    // The metres pass the 1000 wanted, but the same tick takes the time to 61.15, past the limit,
    // and the race fails.
    handler.Scheduler(900, 0.25f);
    EXPECT_EQ(handler.GetCurrentCheckpointStatus(), CheckPointState::kCheckPointFail);
    // The race is decided, so this tick must add neither its 100 metres nor its 0.25 s.
    handler.Scheduler(100, 0.25f);
    EXPECT_EQ(handler.GetCurrentCheckPointTime(), 61.15f);
    EXPECT_EQ(report, (SaveTable{{"DistanceCovered", 1100.0f},
                                 {"RemainingTime", -1},
                                 {"CheckPointState", CheckPointState::kCheckPointFail}}));
    EXPECT_EQ(handler.GetCurrentCheckPointStarsEarned(), 0);
}

TEST_F(Session, CheckPointKeepsTheBestStarsAndTimeAndUnlocksTheNextLevel) {
    const SaveValue level = Game().GetAllCheckpointChallenges()[0];
    const float low = level["TimeLow"].ToFloat(), medium = level["TimeMedium"].ToFloat();
    const float high = level["TimeHigh"].ToFloat();
    // Each row depends on the records left by the rows before it. The failed first run stores no
    // stars, leaves the time at the limit and unlocks nothing; the last earns two stars but leaves
    // the three and the better time standing.
    const struct {
        float seconds;
        int stars, bestStars;
        float bestTime;
        int unlocked;
    } runs[] = {{high + 0.25f, 0, 0, high, 0},
                {high, 1, 1, high, 1},
                {medium, 2, 2, medium, 1},
                {low, 3, 3, low, 1},
                {low + 0.25f, 2, 3, low, 1}};

    for (const auto& run : runs) {
        SCOPED_TRACE(run.seconds);
        Start(GameMode::kGameModeCheckPoint);
        // Stops one tick short, so that the Ride below covers the whole distance on the tick that
        // ends at run.seconds. The exact comparison works because quarter seconds add up without
        // rounding in a float; the limits must be multiples of 0.25.
        ASSERT_TRUE(RunUntil([&] { return Game().GetCurrentCheckPointTime() == run.seconds - 0.25f; }, 60));
        Ride(level["Distance"].ToFloat());
        // More metres after the level is won must change neither its time nor its stars.
        Ride(50);
        Game().OnSessionFinished();

        const SaveValue& stored = Game().GetAllCheckpointChallenges()[0];
        EXPECT_EQ(Game().GetCurrentCheckpointStatus(),
                  run.stars ? CheckPointState::kCheckPointSuccess : CheckPointState::kCheckPointFail);
        EXPECT_EQ(Game().GetCurrentCheckPointTime(), run.seconds);
        EXPECT_EQ(Game().GetCurrentCheckPointStarsEarned(), run.stars);
        EXPECT_EQ(stored["Stars"].ToInt(), run.bestStars);
        EXPECT_EQ(stored["TimeTaken"].ToFloat(), run.bestTime);
        EXPECT_EQ(Game().GetUnlockedLevel(), run.unlocked);
    }

    std::vector<std::string> errors;
    const log::Listener console([&](log::Level level, std::string_view line) {
        if (level == log::Level::Error) errors.emplace_back(line);
    });
    // Level 1 was unlocked above and is accepted. Level 2 is still locked and -1 does not exist,
    // so each logs an error and leaves level 1 chosen.
    for (const int index : {1, 2, -1}) Game().SetCheckPointLevel(index);
    EXPECT_EQ(Game().GetCheckPointLevel(), 1);
    EXPECT_EQ(errors, (std::vector<std::string>{"Invalid Check Point level!", "Invalid Check Point level!"}));
}

// A run of 45 s on a 1000 m level with limits 60, 50 and 40 s earns two stars; only a better record is kept, and
// only the level after the highest one unlocked opens.
TEST_F(Session, CheckPointRecordsOnlyImproveAndUnlockOnlyTheNextNewLevel) {
    CS_CheckPointHandler& handler = *Game().Owner().Get<CS_CheckPointHandler>();
    const int last = handler.GetCheckPointsLevelCount() - 1;
    // The rows use level 1 with level 2 unlocked, so there must be at least three levels.
    ASSERT_GE(last, 2);
    const struct {
        int level, unlockedBefore;
        float storedStars, storedTime;
        int stars, bestStars;
        float bestTime;
        int unlocked;
    } runs[] = {
        {0, 0, 3, 40, 2, 3, 40, 1}, {0, 1, 1, 60, 2, 2, 45, 1},          {0, 2, 0, 45, 2, 2, 45, 2},
        {1, 2, 0, 60, 2, 2, 45, 2}, {last, last, 0, 60, 2, 2, 45, last},
    };
    for (const auto& run : runs) {
        // Names the row in a failure: level 1 with 2 unlocked shows as 102.
        SCOPED_TRACE(run.level * 100 + run.unlockedBefore);
        // The unlocking comes before the choice of level, since a locked level is refused, and the
        // choice before the values, since they are written to the current level.
        handler.UnlockLevel(run.unlockedBefore);
        ASSERT_EQ(handler.GetUnlockedLevel(), run.unlockedBefore);
        handler.SetCheckPointLevel(run.level);
        ASSERT_EQ(handler.GetCheckPointLevel(), run.level);
        for (const auto& [key, value] :
             std::initializer_list<std::pair<const char*, SaveValue>>{{"Distance", 1000},
                                                                      {"TimeHigh", 60},
                                                                      {"TimeMedium", 50},
                                                                      {"TimeLow", 40},
                                                                      {"Stars", run.storedStars},
                                                                      {"TimeTaken", run.storedTime}})
            handler.SetCurrentCheckPointValue(key, value);

        handler.OnSessionStart();
        // One tick covers the whole level in 45 s, over the 40 for three stars and within the 50
        // for two. Stored stars of 3 and a time of 40 therefore stay, while 1 and 60 become 2 and
        // 45.
        handler.Scheduler(1000, 45);
        EXPECT_EQ(handler.GetCurrentCheckpointStatus(), CheckPointState::kCheckPointSuccess);
        EXPECT_EQ(handler.GetCurrentCheckPointStarsEarned(), run.stars);
        EXPECT_EQ(handler.GetCurrentCheckPointValue("Stars"), run.bestStars);
        EXPECT_EQ(handler.GetCurrentCheckPointValue("TimeTaken"), run.bestTime);
        // Winning level 0 opens level 1 but does not pull a higher mark back, and winning the last
        // level leaves the mark where it is.
        EXPECT_EQ(handler.GetUnlockedLevel(), run.unlocked);
    }

    // The distance reached right at the three-star time, and the limit reached short of the distance.
    handler.SetCheckPointLevel(0);
    handler.OnSessionStart();
    handler.Scheduler(1000, 40);
    EXPECT_EQ(handler.GetCurrentCheckPointStarsEarned(), 3);
    handler.OnSessionStart();
    handler.Scheduler(999, 60);
    EXPECT_EQ(handler.GetCurrentCheckpointStatus(), CheckPointState::kCheckPointInProgress);
    // The last metre arrives, but at 60.02 s: the limit outweighs a distance reached in the same
    // tick.
    handler.Scheduler(1, 0.02f);
    EXPECT_EQ(handler.GetCurrentCheckpointStatus(), CheckPointState::kCheckPointFail);
}

TEST_F(Session, CheckPointCountsTicksNotTimeAndReportsCoinsAtOnce) {
    SaveTable report;
    CS_CheckPointHandler::OnCheckPointSystemUpdate.Add(this, [&](const SaveTable& info) { report = info; });
    Start(GameMode::kGameModeCheckPoint);
    Game().UpdatePlayerDisplacement(30);
    // Each frame is longer than a tick, so ten frames make ten ticks of 0.25 s, or 2.5 s, although
    // 3 s of game time go by.
    frameSeconds = 0.3;
    Frames(10);
    Touch(Tags::cCollectableLayer, "Coin");

    EXPECT_EQ(Game().GetCurrentCheckPointTime(), 2.5f);
    EXPECT_EQ(report, (SaveTable{{"DistanceCovered", 30.0f},
                                 {"RemainingTime", static_cast<int>(Game().GetCurrentCheckPointMaxTime()) - 2},
                                 {"CheckPointState", CheckPointState::kCheckPointInProgress}}));
    // Start emptied the notices and the ticks of this mode add none, so the one left was sent by
    // the coin's touch.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].second["SessionCoins"], 1);
    EXPECT_EQ(Game().GetSessionScore(), 0);
}

TEST_F(Session, ScoreAndObjectiveReportsGoOutUnderTheGamesOwnKinds) {
    // Called for its effect alone: the game must exist before the events raised below can reach it
    // and go out as notices.
    Game();
    const SaveTable table{{"TotalCoins", 7}};
    // The kinds are given as numbers to fix the order of ScoreUpdateType. 7 stands for a value
    // without a notice of its own: it goes out as kCSNReserved and leaves a line in the log.
    const std::pair<int, ControlSystemNotificationType> kinds[] = {{0, kCSNScoreUpdate}, {1, kCSNHighScore},
                                                                   {2, kCSNCoinSpent},   {3, kCSNGemsSpent},
                                                                   {4, kCSNLevelup},     {7, kCSNReserved}};
    for (const auto& [kind, expected] : kinds) {
        notices.clear();
        CS_ScoreHandler::OnScoreSystemUpdate.Raise(static_cast<ScoreUpdateType>(kind), table);
        EXPECT_THAT(notices, ElementsAre(Pair(expected, table))) << kind;
    }
    EXPECT_TRUE(Logged("Invalid score notification."));

    // A finished objective's stars join the lifetime count before it is announced.
    const int stars = Game().GetTotalStars();
    notices.clear();
    const SaveTable objective{{"id", 4}, {"stars", 2}};
    CS_ObjectivesHandler::OnFinishingObjective.Raise(objective);
    EXPECT_EQ(Game().GetTotalStars(), stars + 2);
    EXPECT_THAT(notices, ElementsAre(Pair(kCSNObjectiveFinished, objective)));
}

TEST_F(Session, EachTickReportsItsOwnShareAndOnlyABetterRunIsABest) {
    CumulativeScore& totals = Game().Owner().Get<CS_ScoreHandler>()->CumulativeScore();
    // With earlier sessions on record the first-run rule does not apply, so the silence below can
    // only come from 22.5 equalling the best and not beating it.
    totals.SessionCount = 3;
    totals.MaxScoreInSingleRun = 22.5f;
    // A value no run can score; finding it unchanged at the end shows that the preference was not
    // written.
    storage::prefs::SetFloat("HighScore", -1);
    Start();
    Ride(10);
    Ride(12.5f);

    EXPECT_EQ(Notices(kCSNScoreUpdate).back(), (SaveTable{{"SessionScore", 22.5f},
                                                          {"SessionScoreLastFrame", 12.5f},
                                                          {"SessionCoins", 0},
                                                          {"SessionCoinsLastFrame", 0},
                                                          {"SessionDistance", 22.5f},
                                                          {"SessionDistanceLastFrame", 12.5f}}));
    Game().OnSessionFinished();
    EXPECT_THAT(Notices(kCSNHighScore), IsEmpty());
    EXPECT_EQ(storage::prefs::GetFloat("HighScore"), -1);
    EXPECT_EQ(totals.SessionCount, 4);
}

TEST_F(Session, ACoinScoresAtTheMultiplierOfTheTickThatCountsIt) {
    Start();
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::ScoreMultiplier, AddOnState::Started);
    Touch(Tags::cCollectableLayer, "Coin");
    // Ends the multiplier between the touch and the tick. The coin was already counted as 2, but
    // the tick scores those 2 once, giving 2 where a running multiplier would give 4.
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::ScoreMultiplier, AddOnState::AboutToFinish);
    Ride(0);
    EXPECT_EQ(Notices(kCSNScoreUpdate).back()["SessionCoinsLastFrame"], 2);
    EXPECT_EQ(Game().GetSessionScore(), 2);
}

TEST_F(Session, ACheckPointRunAddsItsCoinsButNoMetresAndLeavesTheGemsAlone) {
    CumulativeScore& totals = Game().Owner().Get<CS_ScoreHandler>()->CumulativeScore();
    // A copy, since totals refers to the live figures and changes with the race.
    const CumulativeScore before = totals;
    Start(GameMode::kGameModeCheckPoint);
    Touch(Tags::cCollectableLayer, "Coin");
    Touch(Tags::cCollectableLayer, "Gem");
    Ride(40);
    Game().OnSessionFinished();

    EXPECT_EQ(Game().GetSessionScore(), 0);
    EXPECT_EQ(totals.SessionCount, before.SessionCount + 1);
    EXPECT_EQ(totals.TotalCoinsCollected, before.TotalCoinsCollected + 1);
    EXPECT_EQ(totals.TotalDistanceCovered, before.TotalDistanceCovered);
    // The gem was added when it was touched; the end of the race must neither add it again nor
    // raise the best gem count of a single run.
    EXPECT_EQ(totals.TotalGemsCollected, before.TotalGemsCollected + 1);
    EXPECT_EQ(totals.MaxGemsInSingleRun, before.MaxGemsInSingleRun);
}

TEST_F(Session, TheLevelStopsAtItsCeiling) {
    CS_ScoreHandler& score = *Game().Owner().Get<CS_ScoreHandler>();
    for (const auto& [level, next] :
         {std::pair{ControlSystemConstants::kMaxLevel - 1, ControlSystemConstants::kMaxLevel},
          {ControlSystemConstants::kMaxLevel, ControlSystemConstants::kMaxLevel},
          {0, 1}}) {
        // Leaves no objective open, so that UpdateLevel goes on to the next level, or stays put at
        // kMaxLevel.
        Game().GetObjectiveHandler().CurrentObjectivesList().clear();
        score.SetCurrentLevelNumber(level);
        Game().UpdateLevel();
        EXPECT_EQ(Game().GetCurrentLevel(), next) << level;
    }
}

// Game time is read in single precision, as the scheduler has always compared it: at 20 frames a second every fifth
// frame ticks, where double precision would now and then wait for a sixth.
TEST_F(Session, TicksComeEveryQuarterSecondOfSinglePrecisionGameTime) {
    // Moves game time on before the race, so that the ticks are not measured from zero.
    Frames(64);
    Start(GameMode::kGameModeCheckPoint);
    frameSeconds = 0.05;
    Frames(41);
    // Ticks fall on frames 1, 6, 11 and so on up to 41: nine of them, and 9 × 0.25 = 2.25. A
    // single wait for a sixth frame would lose the last one.
    EXPECT_EQ(Game().GetCurrentCheckPointTime(), 2.25f);
}

}  // namespace
}  // namespace wb::game
