/*
 * Covers what happens when the jet ski meets something: damage, near misses, armour, the crash
 * itself, and the restart or rescue after it. Tests place obstacles ahead or call Kill directly,
 * let the race run, and read health, counters and stored preferences. Listeners are added with the
 * fixture as their owner, which is why it is Tracked. A crash slows time to a quarter, while
 * RunFor goes on counting unscaled seconds, so waits after a crash are four times the game time
 * they cover. The rider heads toward smaller z throughout.
 */
#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/race/enemies/PatrolVehicle.h"
#include "game/race/enemies/PolicePatrol.h"
#include "game/race/jetski/CJS_LifeSaver.h"
#include "game/race/jetski/Contacts.h"
#include "game/race/track/CChunk.h"
#include "game/race/track/ChunkSensor.h"
#include "game/shell/SceneLoader.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

class Hits : public test::RaceTest, public Tracked {
protected:
    // Counted from full health, so the damage of several hits in one ride adds up.
    static int Damage() { return State().GetMaxHealth() - State().GetCurrentHealth(); }
    static Object& Rider() { return *Ski().m_riderBody; }
};

TEST_F(Hits, LightAndHeavyObstaclesHurtOnceAndNeitherStopsNorTurnsIt) {
    StartOnOpenWater();
    PlaceAhead("Barrel", 15, 0.6f);
    RunFor(1.5);
    EXPECT_EQ(Damage(), 10);

    PlaceAhead("Rock", 15);
    ASSERT_TRUE(RunUntil([] { return Ski().IsBlinking(); }, 1));
    // The blink has to be over by now, and it must leave the rider's renderer switched on.
    RunFor(1.7);
    // The barrel's 10 and the rock's 50.
    EXPECT_EQ(Damage(), 60);
    EXPECT_FALSE(Ski().IsBlinking());
    EXPECT_TRUE(Rider().GetInChildren<render::MeshRenderer>()->IsEnabled());
    EXPECT_GT(Speed(), 20);
    EXPECT_NEAR(Heading(), 0, 1);
}

// An obstacle is the parent of its colliders: a second of them does no more damage until another obstacle has.
TEST_F(Hits, AnObstacleHurtsOnceThroughAllItsCollidersUntilAnotherOneHurts) {
    StartOnOpenWater();
    auto& contacts = *Ski().Owner().Get<CJS_CollisionHandler>();
    Object& barge = PlaceAhead("Barge", 300);
    Object& rock = PlaceAhead("Rock", 400);
    Object& bargeSolid = *barge.Find("Solid");
    Object& bargeModel = *barge.Find("Model");
    Object& rockPart = rock.Child(0);
    // The contacts are handed straight to the handler. The barge hurts again at the fifth because
    // the rock has taken its place as the last obstacle to hurt.
    const struct {
        Object* collider;
        bool hurts;
    } contactsInTurn[] = {{&bargeSolid, true}, {&bargeModel, false}, {&bargeSolid, false},
                          {&rockPart, true},   {&bargeModel, true},  {&bargeModel, false}};
    for (int turn = 0; const auto& each : contactsInTurn)
        EXPECT_EQ(contacts.TakeDamageOnce(*each.collider), each.hurts) << "contact " << turn++;
    // A reset forgets the last obstacle, so the barge, which has just hurt, hurts again.
    contacts.Reset();
    EXPECT_TRUE(contacts.TakeDamageOnce(bargeModel));
}

TEST_F(Hits, OnlyPassingCloseWithoutTouchingIsANearMiss) {
    StartOnOpenWater();
    int nearMisses = 0;
    CS_AddOnHandler::OnAddonUpdate.Add(this, [&](AddOn addon, AddOnState) { nearMisses += addon == AddOn::NearMiss; });
    // At 5 m the barrel is too far off to count, at 0 it is hit, and at 2 m it is passed closely.
    for (const auto& [right, expected] : {std::pair{5.0f, 0}, {0.0f, 0}, {2.0f, 1}}) {
        PlaceAhead("Barrel", 15, right);
        RunFor(1.5);
        // The exchange sets the count back to 0 for the next barrel.
        EXPECT_EQ(std::exchange(nearMisses, 0), expected) << right;
    }
}

TEST_F(Hits, NoNearMissIsCountedWhileBlinkingOrInvincible) {
    StartOnOpenWater();
    int nearMisses = 0;
    CS_AddOnHandler::OnAddonUpdate.Add(this, [&](AddOn addon, AddOnState) { nearMisses += addon == AddOn::NearMiss; });
    // Passing while invincible arms nothing; passing while blinking arms the one shared flag but counts nothing.
    const std::pair<const char*, void (*)()> cases[] = {
        {"invincible", [] { Ski().SetInvincibility(true); }},
        {"blinking",
         [] {
             // The cases share one ride, so the invincibility of the first would otherwise last
             // into this one.
             Ski().SetInvincibility(false);
             Ski().Blink();
         }},
        {"neither", [] {}},
    };
    for (const auto& [state, enter] : cases) {
        enter();
        PlaceAhead("Barrel", 15, 2.0f);
        RunFor(1.5);
        // The last case must give exactly 1: the flag armed by the pass while blinking may not add
        // a second near miss.
        EXPECT_EQ(std::exchange(nearMisses, 0), std::string_view(state) == "neither" ? 1 : 0) << state;
    }
}

// A floating barrel keeps floating: only a body that fell before the armour met it falls again afterwards.
TEST_F(Hits, ArmourPassesThroughAndTheObstacleIsSolidAgainThoughTheArmourHasEnded) {
    StartOnOpenWater();
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::Armour, AddOnState::Started);
    const auto* rock = PlaceAhead("Rock", 15).GetInChildren<physics::Collider>();
    Object& barrel = PlaceAhead("Barrel", 45);
    const auto* barrelSolid = barrel.GetInChildren<physics::Collider>();
    ASSERT_FALSE(barrel.GetInChildren<physics::Body>()->UsesGravity());
    // The armour is ended while the barrel's collider is still off, so switching it on again
    // cannot depend on the armour being active.
    ASSERT_TRUE(RunUntil([&] { return !barrelSolid->IsEnabled(); }, 3));
    CS_AddOnHandler::OnAddonUpdate.Raise(AddOn::Armour, AddOnState::Finished);
    RunFor(1);

    EXPECT_TRUE(rock->IsEnabled());
    EXPECT_TRUE(barrelSolid->IsEnabled());
    EXPECT_FALSE(barrel.GetInChildren<physics::Body>()->UsesGravity());
    EXPECT_EQ(Damage(), 0);
}

TEST_F(Hits, TheMagnetFetchesCoinsFromOtherLanes) {
    StartOnOpenWater();
    for (const float right : {0.0f, -8.0f}) {
        // Both coins lie 25 m ahead, one in the rider's path and one 8 m aside, where he would not
        // reach it without the magnet.
        Template("Prefabs/Track/Pickups/Coin").Instantiate(Position() + Vec3{right, 0.3f, -25}, {});
    }
    State().UseAddon(ControlSystemConstants::kCoinMagnet);
    RunFor(3);
    EXPECT_EQ(State().GetSessionCoins(), 2);
}

TEST_F(Hits, ACrashBanksTheRunOnceAndARestartSeatsTheRiderAgain) {
    StartOnOpenWater();
    const Object& hips = *Rider().FindDescendant("Hips");
    Ski().Kill();
    // The second call and the life saver's KillPlayer must change nothing: one game is counted,
    // not three.
    Ski().Kill();
    Ski().Trans().Get<CJS_LifeSaver>()->KillPlayer();
    EXPECT_EQ(State().GetTotalGamesPlayed(), 1);
    EXPECT_EQ(Time::Scale(), 0.25f);

    const Vec3 seat = hips.Position();
    // The crash lasts 0.4 s of game time, which at a quarter speed is 1.6 s here. After 1.4 s the
    // race still runs; 0.4 s later, at 1.8 s, it is paused.
    RunFor(1.4);
    EXPECT_FALSE(Race().IsGamePaused());
    EXPECT_LT(glm::distance(hips.Position(), seat), 0.5) << "the rider slumps where he fell";
    // The vector is the hips' place on the seat in the jet ski's own space. The same point is used
    // after the restart to see that the rider sits there again.
    EXPECT_GT(glm::distance(Ski().Trans().PointToLocal(hips.Position()), Vec3{0, 0.36f, -0.5f}), 2)
        << "while the jet ski runs on without him";
    EXPECT_NEAR(glm::distance(hips.Position(), hips.Find("Chest/Head")->Position()), 0.55, 0.1) << "in one piece";
    RunFor(0.4);
    EXPECT_TRUE(Race().IsGamePaused()) << "for the result";

    Race().PauseGame(false);
    Race().ResetGame();
    RunFor(0.3);
    EXPECT_LT(glm::distance(Ski().Trans().PointToLocal(hips.Position()), Vec3{0, 0.36f, -0.5f}), 0.1);
    EXPECT_TRUE(Rider().GetInChildren<render::MeshRenderer>()->IsEnabled());
    EXPECT_EQ(Damage(), 0);
    EXPECT_EQ(storage::prefs::GetInt("TotalEndlessCurrentLevel"), 2);
    AwaitControl();
    EXPECT_NEAR(Position().y, kRideHeight, 0.03);
    EXPECT_NEAR(Heading(), 0, 0.1);
    // Metres are counted from z = -16.2 toward smaller z: at z = -50 the run has covered 33.8 m.
    EXPECT_NEAR(State().GetSessionDistanceCovered(), -16.2 - Position().z, 8);
}

// The run's time stands in a pause. A restart reuses the jet ski, counts the run, and starts the run at once; a
// check-point race waits for the end of its countdown.
TEST_F(Hits, TheRunsTimeStandsInAPauseAndARestartReusesTheJetSki) {
    StartOnOpenWater();
    std::vector<const Object*> loaded;
    // Addresses are kept because the test asks for the very same object after each restart, not
    // for an equal one.
    GameController::OnNewJetskiLoaded.Add(this, [&](Object& jetski) { loaded.push_back(&jetski); });
    const float before = Race().GetSessionTime();
    Race().PauseGame(true);
    RunFor(1);
    EXPECT_EQ(Race().GetSessionTime(), before);
    EXPECT_EQ(Time::Scale(), 0);
    Race().PauseGame(false);
    EXPECT_EQ(Time::Scale(), 1);
    RunFor(1);
    EXPECT_NEAR(Race().GetSessionTime() - before, 1, 0.03);

    const int runs = storage::prefs::GetInt("TotalEndlessCurrentLevel");
    for (int restart = 0; restart < 3; ++restart) {
        State().OnSessionFinished();
        Race().ResetGame();
        // No frame runs between the reset and these checks, so the time must be 0 and the run
        // enabled when ResetGame returns.
        EXPECT_EQ(Race().GetSessionTime(), 0);
        EXPECT_TRUE(State().IsEnabled()) << "the run starts at once";
    }
    EXPECT_EQ(storage::prefs::GetInt("TotalEndlessCurrentLevel"), runs + 3);
    EXPECT_THAT(loaded,
                testing::ElementsAre(Race().GetCurrentJetSki(), Race().GetCurrentJetSki(), Race().GetCurrentJetSki()));

    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    State().OnSessionFinished();
    Race().ResetGame();
    EXPECT_FALSE(State().IsEnabled());
    EXPECT_TRUE(RunUntil([] { return State().IsEnabled(); }, 6)) << "at the end of the countdown";
}

TEST_F(Hits, ACrashStopsThePatrolsTwoBoats) {
    StartOnOpenWater();
    // Looked up before the crash, so the check below is on the patrol that was there when it
    // happened.
    const Object* patrol = Object::FindByName("PolicePatrol");
    ASSERT_TRUE(patrol);
    Ski().Kill();
    Frame();
    EXPECT_FALSE(patrol->Get<PolicePatrol>()->IsEnabled());
    for (const char* boat : {"Tovin", "Sedro"}) {
        EXPECT_FALSE(patrol->Find(boat)->Get<PatrolVehicle>()->IsEnabled()) << boat;
    }
}

// The patrol closes in on the crash at 3 m/s of game time, for the 0.4 s the crash lasts; within 0.5 m it stays.
TEST_F(Hits, ThePatrolClosesInOnTheCrashUntilHalfAMetreAway) {
    // In 0.4 s at 3 m/s the patrol covers 1.2 m, so from 10 m it ends 8.8 m away. From 0.4 m it is
    // already within the half metre and does not move.
    for (const auto& [away, closes] : {std::pair{10.0f, 1.2f}, {0.4f, 0.0f}}) {
        StartOnOpenWater();
        Object& patrol = *Object::FindByName("PolicePatrol");
        // The patrol makes for a point 0.6 m below the jet ski's position, so distances are taken
        // from there.
        const Vec3 crash = Ski().Trans().Position() - kUp * 0.6f;
        patrol.SetPosition(crash + Vec3{0, 0, away});
        Ski().Kill();
        RunFor(3);
        EXPECT_NEAR(glm::distance(patrol.Position(), crash), away - closes, 0.01) << away << " m away";
    }
}

TEST_F(Hits, ARestartInMidJumpLandsOnTheNextFrame) {
    StartOnOpenWater();
    Ski().StartJump();
    Frame();
    int landings = 0;
    // Added after the jump has begun, so the count holds just the landing that follows the reset.
    JetSki::OnLand.Add(this, [&] { ++landings; });
    Ski().Reset(true);
    EXPECT_FALSE(Ski().IsJumping());
    // A second frame shows that the landing is not told twice.
    Frames(2);
    EXPECT_EQ(landings, 1);
}

TEST_F(Hits, AChallengeCrashLeavesForItsResultPage) {
    StartOnOpenWater(GameMode::kGameModeChallenge);
    Ski().Kill();
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() != SceneLoader::kRaceScene; }, 3));
    // The page travels to the next scene as a stored preference, which outlives the race scene.
    EXPECT_EQ(storage::prefs::GetInt("StartWithPage"), 12);
}

TEST_F(Hits, SaveMePutsThePlayerAheadButNeverPastTheEndOfTheTrack) {
    StartOnOpenWater();
    // Some health must be lost first, or the check for zero damage after the rescue would prove
    // nothing.
    State().TakeDamage("HighDamage");
    const float before = Position().z;
    const int covered = State().GetSessionDistanceCovered();
    Ski().Trans().Get<CJS_LifeSaver>()->SavePlayer();
    EXPECT_NEAR(Position().z, before - 100, 0.1);
    EXPECT_EQ(Damage(), 0);
    RunFor(1);
    EXPECT_NEAR(State().GetSessionDistanceCovered() - covered, 100, 10) << "the metres skipped count as ridden";
    EXPECT_GT(Speed(), 8);

    CChunk* last = Ski().GetCurrentChunk();
    while (last->nextChunk()) last = last->nextChunk();
    // The track ends where a further chunk would be placed.
    const float end = last->GetNextPlacement().z;
    // The sensor is told the chunk by hand, since the jet ski is moved there without riding over
    // the chunks between.
    Ski().Trans().Get<ChunkSensor>()->SetCurrentChunk(last);
    // 30 m short of the end, so the 100 m of a rescue would lead 70 m beyond it. The respawn must
    // stop within the last 6 m of track instead.
    Ski().Trans().SetPosition({kMiddleLaneX, kRideHeight, end + 30});
    Ski().Respawn();
    EXPECT_NEAR(Position().z, end + 3, 3);
    EXPECT_NEAR(Position().x, kMiddleLaneX, 0.1);
}

TEST_F(Hits, TheSelectedJetSkiIsLoadedWithItsRidersOutfit) {
    std::vector<std::string> printed;
    // Must be listening before the races load, because the chosen index is printed while they do.
    const log::Listener console([&](log::Level level, std::string_view line) {
        if (level >= log::Level::Info) printed.emplace_back(line);
    });
    for (const auto& [selected, name] : {std::pair{9, "JetSki02"}, {1, "JetSki03"}, {2, "JetSki04"}}) {
        storage::prefs::SetInt("JetskiSelected", selected);
        LoadRace();
        EXPECT_EQ(Ski().Trans().Name(), name);
    }
    EXPECT_THAT(printed, testing::IsSupersetOf({"GameController: bike index 9", "GameController: bike index 2"}));
    // Belongs to the last race loaded, the one with selection 2.
    EXPECT_EQ(Rider().GetInChildren<render::MeshRenderer>()->Palette(), "outfit2");
}

}  // namespace
}  // namespace wb::game
