/*
 * Drives the jet ski by keys, touches and direct changes to its body, and checks steering,
 * throttle, walls, jumps, nitro, engine sound and the count of metres. A typical test reaches open
 * water, brings about a state, runs some frames and compares the result with the formula behind
 * it. The control is chosen from the CONTROLSTATUS preference together with the game mode, so
 * tests that need touch store it before the race is started. Heading 0 is along the track toward
 * smaller z, a positive heading turns right, and right is toward smaller x.
 */
#include <optional>

#include "engine/audio/Source.h"
#include "engine/storage/Preferences.h"
#include "game/race/camera/CBoatFollow.h"
#include "game/race/jetski/CJS_SideWallSlider.h"
#include "game/race/jetski/CJS_SteeringHandler.h"
#include "game/race/jetski/JetSkiSoundController.h"
#include "game/race/track/CChunk.h"
#include "game/shell/save/SaveValue.h"
#include "tests/support/race/RaceTest.h"

namespace wb::game {
namespace {

class Handling : public test::RaceTest {
protected:
    static constexpr float kRightWallX = kMiddleLaneX - 15;

    // GetTopSpeed is in km/h; a top speed of 150 gives 42 m/s.
    static float TopSpeed() { return Ski().GetTopSpeed() * kTopSpeedToMetresPerSecond; }
    // In the jet ski's own space, so a negative z is the distance behind it, whatever its heading.
    static Vec3 CameraOffset() { return Ski().Trans().PointToLocal(Object::FindByName("Main Camera")->Position()); }
};

TEST_F(Handling, FloatsAtTopSpeedWithTheCameraBehindAndCountsItsMetres) {
    StartOnOpenWater();
    RunFor(4);

    EXPECT_NEAR(Position().y, kRideHeight, 0.02);
    EXPECT_NEAR(Position().x, kMiddleLaneX, 0.01);
    EXPECT_NEAR(Speed(), TopSpeed(), 0.3);
    // The count may lag behind the position by up to 0.3 s of travel at top speed.
    EXPECT_NEAR(State().GetSessionDistanceCovered(), -16.2 - Position().z, TopSpeed() * 0.3);
    EXPECT_LT(glm::distance(CameraOffset(), Vec3{0, 2.6f, -6.9f}), 0.3);
}

TEST_F(Handling, TiltFollowsTheKeysAtOnce) {
    StartOnOpenWater();
    KeyDown(input::Key::Right);
    RunFor(0.4);
    KeyUp(input::Key::Right);
    RunFor(0.2);

    EXPECT_NEAR(Heading(), 20, 6) << "enough for a lane, far from a wall met head-on";
    EXPECT_LT(Position().x, kMiddleLaneX - 0.5);
    // With this control the steering has no run-out: soon after the key is let go it is exactly 0,
    // while the heading gained stays.
    EXPECT_EQ(Ski().Steering().CurrentSteering(), 0);
    // A right side that points below the horizon means a lean to the right.
    EXPECT_LT(Ski().Trans().Find("Body/Body")->Right().y, -0.05) << "it banks into the turn";
}

TEST_F(Handling, TouchWindsTheSteeringUpHoldsItInTheDeadStripsAndBeyondTheEdgesAndLetsItGo) {
    storage::prefs::SetInt("CONTROLSTATUS", 1);
    StartOnOpenWater();
    const Vec2 screen = input::ScreenSize();
    // A touch left of the middle winds the steering to the negative side, about one unit a second.
    PressAt(screen * Vec2{0.3f, 0.5f});
    RunFor(0.2);
    // Near the edge of the screen's height lies a dead strip: the finger stays down, but the
    // steering neither winds on nor eases back.
    MoveTo(screen * Vec2{0.4f, 0.02f});
    const float held = Ski().Steering().CurrentSteering();
    EXPECT_NEAR(held, -0.25, 0.05);

    RunFor(0.2);
    EXPECT_EQ(Ski().Steering().CurrentSteering(), held);
    // This point is beyond the right edge. If it counted as a touch on the right half, it would
    // wind the steering the other way.
    MoveTo(screen * Vec2{1.05f, 0.5f});
    RunFor(0.2);
    EXPECT_EQ(Ski().Steering().CurrentSteering(), held) << "beyond the window's edge";
    Release();
    RunFor(1);
    // Each frame takes a share of what is left, so the value nears 0 without quite reaching it:
    // after 1 s about a twentieth remains, some 0.012 of 0.25.
    EXPECT_NEAR(Ski().Steering().CurrentSteering(), 0, 0.02);
    EXPECT_LT(Heading(), -5);
}

// A touch's first frame winds the steering by twice the frame time, each later one by the frame time; the dead strip
// holds it; let go, it eases back by three frame times' share a frame.
TEST_F(Handling, TouchStepsAreTwoFrameTimesAtFirstThenOne) {
    storage::prefs::SetInt("CONTROLSTATUS", 1);
    StartOnOpenWater();
    const Vec2 screen = input::ScreenSize();
    const auto steering = [] { return Ski().Steering().CurrentSteering(); };
    const auto dt = static_cast<float>(kFrameSeconds);
    PressAt(screen * Vec2{0.75f, 0.5f});
    EXPECT_FLOAT_EQ(steering(), 2 * dt);
    // Two frame times from the first frame and one from each of these three make five.
    Frames(3);
    EXPECT_FLOAT_EQ(steering(), 5 * dt);
    MoveTo(screen * Vec2{0.75f, 0.95f});
    Frames(2);
    EXPECT_FLOAT_EQ(steering(), 5 * dt);
    Release();
    // Read after the release, so the line below compares two neighbouring frames whatever the
    // release itself did.
    const float held = steering();
    Frames(1);
    EXPECT_FLOAT_EQ(steering(), held * (1 - 3 * dt));
}

TEST_F(Handling, ACheckPointRunMovesOnlyOnTheThrottle) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    RunFor(1);
    // In this mode the jet ski does not set off by itself, unlike in an endless race.
    EXPECT_LT(Speed(), 0.1);

    KeyDown(input::Key::Up);
    RunFor(3);
    KeyUp(input::Key::Up);
    EXPECT_GT(Speed(), 15);

    KeyDown(input::Key::Down);
    RunFor(3);
    EXPECT_LT(Speed(), 1.5);
}

// Held, the throttle opens by five frame times' share of what is left a frame; let go, it closes by ten; the brake is
// read every frame.
TEST_F(Handling, TheThrottleOpensAtFiveAndClosesAtTenSharesASecond) {
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    const auto throttle = [] { return Ski().Steering().CurrentAcceleration(); };
    const auto dt = static_cast<float>(kFrameSeconds);
    KeyDown(input::Key::Up);
    // Read after the key went down, because the throttle may have opened a little by then; the
    // formula works from any start value.
    float before = throttle();
    Frames(1);
    EXPECT_FLOAT_EQ(throttle(), before + (1 - before) * 5 * dt);
    KeyUp(input::Key::Up);
    before = throttle();
    Frames(1);
    EXPECT_FLOAT_EQ(throttle(), before * (1 - 10 * dt));
    EXPECT_FALSE(Ski().Steering().IsBreakApplied());
    KeyDown(input::Key::Down);
    EXPECT_TRUE(Ski().Steering().IsBreakApplied());
}

TEST_F(Handling, TheThrottleMayBeHeldThroughTheCountdown) {
    LoadRace(GameMode::kGameModeCheckPoint);
    // Pressed before control is given and not pressed again, so the ride must start from the key
    // being held, not from the moment it goes down.
    KeyDown(input::Key::Up);
    AwaitControl();
    RunFor(1);
    EXPECT_GT(Speed(), 5);
}

TEST_F(Handling, TheCheckPointButtonsWindTheSteeringAndTheRestOfTheScreenDoesNot) {
    storage::prefs::SetInt("CONTROLSTATUS", 1);
    // At a sensitivity of 1 the steering winds by one unit a second, which the expected values
    // below rely on: 0.5 s gives -0.5, 0.3 s gives 0.3.
    State().SetSteerSensitivity(1);
    StartOnOpenWater(GameMode::kGameModeCheckPoint);
    const auto steering = [] { return Ski().Steering().CurrentSteering(); };
    PressAt(input::ScreenSize() * Vec2{0.7f, 0.6f});
    RunFor(0.3);
    Release();
    EXPECT_EQ(steering(), 0);

    Press("steerLeft");
    RunFor(0.5);
    EXPECT_NEAR(steering(), -0.5, 0.1);
    Release();
    RunFor(0.7);
    // Exactly 0, where the touch control of an endless race would leave a small remainder.
    EXPECT_EQ(steering(), 0);
    EXPECT_LT(Heading(), -10);

    // The arrow keys wind the steering here too, although touch is the chosen control.
    KeyDown(input::Key::Right);
    RunFor(0.3);
    EXPECT_NEAR(steering(), 0.3, 0.1);
}

TEST_F(Handling, AGrazeSlidesAlongTheWallAndOnlyAHeadOnHitKills) {
    StartOnOpenWater();
    for (const float degrees : {5.0f, 15.0f, 30.0f, 45.0f, 55.0f}) {
        // Starts 2.5 m from the right wall and turned toward it, so the wall is met well within
        // the 3 s.
        SendOff(kRightWallX + 2.5f, degrees);
        RunFor(3);
        ASSERT_FALSE(Ski().IsPlayerDead()) << degrees;
        EXPECT_GT(Position().x, kRightWallX + 0.5) << degrees;
        // The wall has turned the jet ski along the track again, whatever the angle of the hit.
        EXPECT_NEAR(Heading(), 0, 4) << degrees;
        EXPECT_GT(Speed(), TopSpeed() * 0.6) << degrees;
    }

    // At 80 degrees it meets the wall almost square, beyond the steepest graze tried above.
    SendOff(kRightWallX + 5, 80);
    RunFor(0.5);
    EXPECT_TRUE(Ski().IsPlayerDead());
}

TEST_F(Handling, ARampThrowsItIntoTheAirAndItLandsAtAnySpeed) {
    StartOnOpenWater();
    for (const bool withNitro : {false, true}) {
        SendOff(kMiddleLaneX, 0);
        if (withNitro) {
            // The second pass goes over the same ramp at the boosted speed of a 150 km/h ski,
            // where a fast take-off could miss the landing.
            Ski().SetTopSpeed(150);
            Ski().ApplyNitroBoost();
        }
        PlaceAhead("Ramp", 20);
        ASSERT_TRUE(RunUntil([] { return Ski().IsJumping(); }, 2));

        float peak = Position().y;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The highest point is gathered while waiting, since at the end of the wait the
                // jet ski is down again.
                peak = std::max(peak, Position().y);
                return !Ski().IsJumping();
            },
            5));
        EXPECT_GT(peak - kRideHeight, 2);
        EXPECT_GT(Speed(), TopSpeed() * 0.8);
        RunFor(4);
        EXPECT_NEAR(Position().y, kRideHeight, 0.1);
        EXPECT_NEAR(Heading(), 0, 1);
    }
    // Neither jump may have been taken for a fall.
    EXPECT_FALSE(Logged("Free Falling"));
    EXPECT_EQ(State().GetCurrentHealth(), State().GetMaxHealth());
}

TEST_F(Handling, AJumpWhoseRampLetsGoOnTheWaterEndsAndSoDoesTheNext) {
    StartOnOpenWater();
    for (const int jump : {1, 2}) {
        // No frame runs between start and end, so the jet ski is still on the water when the ramp
        // lets go. The second round shows that nothing is left over from the first.
        Ski().StartJump();
        Ski().InAirJump();
        EXPECT_FALSE(Ski().IsJumping()) << jump;
    }
}

TEST_F(Handling, NitroHoldsTheBoostedSpeedAndPassesThroughRocks) {
    StartOnOpenWater();
    const float boosted = TopSpeed() * (1 + State().GetNitroBoostFactor());
    // Lies straight in the path; the full health at the end shows that it did no damage.
    PlaceAhead("Rock", 30);
    Key(input::Key::Space);
    RunFor(2);
    EXPECT_NEAR(Speed(), boosted, 0.5);
    EXPECT_LT(CameraOffset().z, -8.5);

    ASSERT_TRUE(RunUntil([] { return !Ski().IsApplyingNitroBoost(); }, 5));
    // The boosted speed must be gone within two frames, not fade over a longer ride.
    Frames(2);
    EXPECT_NEAR(Speed(), TopSpeed(), 0.3);
    EXPECT_FALSE(Ski().IsInvinsible());
    EXPECT_EQ(State().GetCurrentHealth(), State().GetMaxHealth());
}

TEST_F(Handling, TheNoseLiftsThreeQuartersOfADegreePerMetreASecondUpToTen) {
    StartOnOpenWater();
    const Object& hull = *Ski().Trans().Find("Body/Body/Hull");
    // Nose up is a negative turn about x, which may read as 352.5; the difference from there to 0
    // is +7.5.
    const auto noseUp = [&hull] { return DeltaAngle(hull.LocalEuler().x, 0); };
    // The cap of 10 degrees is reached at 13.3 m/s, so 13 and 14 stand on either side of it: 9.75
    // degrees, and 10 instead of 10.5.
    for (const float speed : {0.0f, 4.0f, 10.0f, 13.0f, 14.0f, 30.0f}) {
        SCOPED_TRACE(speed);
        Ski().Rigidbody().SetVelocity(Ski().Trans().Forward() * speed);
        Frame();
        // The speed is read again because the ride changes it during the frame.
        EXPECT_NEAR(noseUp(), std::min(Speed() * 0.75f, 10.0f), 0.01);
    }
    // Checked once more against a plain number, which does not depend on the speed read back.
    Ski().Rigidbody().SetVelocity(Ski().Trans().Forward() * 10.0f);
    Frame();
    EXPECT_NEAR(noseUp(), 7.5, 0.3) << "at about 10 m/s";
}

TEST_F(Handling, ItNeverRidesBackwardAndIsPutBackAfterAFall) {
    StartOnOpenWater();
    // Turned back past square to the track, it is set straight across it on the side it leans to; turned exactly
    // round, it leans to neither side and is left.
    for (const auto& [turn, heading] : {std::pair{-130.0f, -90.0f}, {130.0f, 90.0f}}) {
        SCOPED_TRACE(turn);
        // Euler 180 is heading 0, since the track runs toward smaller z. A turn of -130 is 40
        // degrees past square and must be brought back to -90.
        Ski().Trans().SetEuler({0, 180 + turn, 0});
        Frame();
        EXPECT_NEAR(Heading(), heading, 0.1);
    }
    // Taken from the chunk itself, because the slightest lean off the exact opposite would pick a
    // side.
    const Vec3 track = Normalized(Ski().GetCurrentChunk()->GetDirectionAt(Position()));
    Ski().Trans().SetForward(-track);
    Frame();
    EXPECT_NEAR(std::abs(DeltaAngle(Heading(), 180)), 0, 0.1) << "exactly round";
    // Turned off the exact opposite, it leans to a side again and the next frame can set it
    // straight across.
    Ski().Trans().SetEuler({0, 180 - 130, 0});
    Frame();

    // A fall on nitro ends the nitro too.
    Key(input::Key::Space);
    Frame();
    ASSERT_TRUE(Ski().IsApplyingNitroBoost());
    // 5 m under the water counts as a fall, and a single frame must put the jet ski back at its
    // riding height and along the track.
    Ski().Trans().SetPosition(Position() - kUp * 5.0f);
    Frame();
    EXPECT_NEAR(Position().y, kRideHeight, 0.1);
    EXPECT_NEAR(Heading(), 0, 0.1);
    EXPECT_FALSE(Ski().IsApplyingNitroBoost());
    EXPECT_TRUE(Ski().IsInvinsible());
    // The invincibility after a fall lasts about 2 s: still there at 1.9 s, gone at 2.1 s.
    RunFor(1.9);
    EXPECT_TRUE(Ski().IsInvinsible());
    RunFor(0.2);
    EXPECT_FALSE(Ski().IsInvinsible());
}

TEST_F(Handling, TheEngineIdlesMutedUntilTheCountdownEnds) {
    LoadRace();
    const audio::Source& engine = *Ski().Trans().Find("JetSkiSound")->Get<audio::Source>();
    Frame();
    ASSERT_LT(Speed(), 0.5f);
    EXPECT_NEAR(engine.Pitch(), 0.7f, 0.02f) << "the bottom of gear 0";
    // The engine is already playing and merely muted, so the end of the countdown has only to lift
    // the mute.
    EXPECT_TRUE(engine.IsPlaying() && engine.IsMuted());
    AwaitControl();
    Frame();
    EXPECT_FALSE(engine.IsMuted());
}

TEST_F(Handling, TheEngineRevsThroughItsGearsAndIsSilentInAPause) {
    StartOnOpenWater();
    const audio::Source& engine = *Ski().Trans().Find("JetSkiSound")->Get<audio::Source>();
    EXPECT_EQ(engine.GetVoicing().rolloff, audio::Rolloff::Linear);
    EXPECT_EQ(engine.GetVoicing().minDistance, 1);
    EXPECT_EQ(engine.GetVoicing().maxDistance, 10);
    // A set keeps the pitches sorted and without repeats: its size tells how much the revs move,
    // its two ends are the lowest and the highest pitch.
    std::set<float> pitches;
    for (int frame = 0; frame < 500; ++frame) {
        Frame();
        pitches.insert(engine.Pitch());
    }
    EXPECT_GT(pitches.size(), 20u) << "the revs keep moving at a steady speed";
    EXPECT_GE(*pitches.begin(), 1.17f);
    EXPECT_LE(*pitches.rbegin(), 1.86f);

    const float time = Race().GetSessionTime();
    Race().PauseGame(true);
    RunFor(1);
    EXPECT_FALSE(engine.IsPlaying());
    EXPECT_EQ(Race().GetSessionTime(), time);
    Race().PauseGame(false);
    EXPECT_TRUE(engine.IsPlaying() && !engine.IsMuted());
}

TEST_F(Handling, AtFortyTwoMetresASecondOfA150SkiTheEngineSitsInGearSixThenFakesItsRevs) {
    StartOnOpenWater();
    Ski().SetTopSpeed(150);
    // Time to reach 42 m/s; the sound is then put back to gear 0 while the speed stays, so the
    // sweep up begins at a known frame.
    RunFor(3);
    const audio::Source& engine = *Ski().Trans().Find("JetSkiSound")->Get<audio::Source>();
    Ski().Trans().Get<JetSkiSoundController>()->ResetComponent();

    // Up from gear 0: a sweep that ends on the low pitch and holds it for the frame in which it finishes.
    std::vector<float> sweep;
    for (int frame = 0; frame < 7; ++frame) {
        Frame();
        sweep.push_back(engine.Pitch());
    }
    EXPECT_GT(sweep.front(), 1.17f);
    // The sweep arrives on the sixth frame and the seventh still holds it; the pitch of the gear
    // comes on the frame after.
    EXPECT_FLOAT_EQ(sweep[5], 1.17f);
    EXPECT_FLOAT_EQ(sweep[6], 1.17f);
    const float lowVolume = engine.Volume();

    // At 42 m/s this is 16 times the sine of 0.44, about 6.81: gear 6, with 0.81 of the way
    // through it.
    const float gears = 16 * std::sin(Speed() / 150 * glm::half_pi<float>());
    ASSERT_EQ(int(gears), 6) << "0.28 of the top gives gear 6";
    const float withinGear = gears - 6;
    // With 0.81 this is 0.24 + 0.46, about 0.71, which puts the pitch near 1.68.
    const float factor = 0.3f * withinGear + 0.7f * withinGear * withinGear;
    EXPECT_NEAR(factor, 0.71, 0.03);
    Frame();
    EXPECT_NEAR(engine.Pitch(), 1.25f + (1.86f - 1.25f) * factor, 1e-3);
    // Maps the pitches 0.85 to 1.76 onto 0 to 1. Dividing two volumes cancels whatever factor they
    // share, so the layer can be checked without knowing it: from 1.17 to 1.68 it grows about 2.6
    // times.
    const auto load = [](float pitch) { return (pitch - 0.85f) / (1.76f - 0.85f); };
    EXPECT_NEAR(engine.Volume() / lowVolume, load(engine.Pitch()) / load(1.17f), 1e-4)
        << "the D layer follows the pitch";
    Frame();
    EXPECT_NEAR(engine.Pitch(), 1.25f + (1.86f - 1.25f) * factor, 1e-3) << "the gear turns fake from the next frame";
    Frame();
    EXPECT_FLOAT_EQ(engine.Pitch(), 1.17f) << "the simulated speed of 10 to 29 shifts down";
    Frame();
    // A fifth of the way from 1.17 to 1.44, about 1.224.
    EXPECT_NEAR(engine.Pitch(), 1.17f + (1.44f - 1.17f) * 0.2f, 1e-4);
}

TEST_F(Handling, NitroLaunchesASlowSkiAlongItsHeadingAtABoostFixedWhenItStarts) {
    StartOnOpenWater();
    Ski().SetTopSpeed(150);
    RunFor(3);
    EXPECT_NEAR(Speed(), 42, 0.2) << "150 km/h times 0.28";

    const float boosted = 42 * (1 + State().GetNitroBoostFactor());
    // Slow and sideways, so the boost has to supply both the speed and the direction.
    Ski().Rigidbody().SetVelocity(Ski().Trans().Right() * 5.0f);
    Ski().ApplyNitroBoost();
    Frame();
    EXPECT_NEAR(Speed(), boosted, 0.2);
    EXPECT_GT(glm::dot(Normalized(Ski().Rigidbody().Velocity()), Ski().Trans().Forward()), 0.999);

    // A top speed of 200 is 56 m/s and would raise the boost if it were worked out again on each
    // frame.
    Ski().SetTopSpeed(200);
    Frames(3);
    EXPECT_NEAR(Speed(), boosted, 0.2);
}

TEST_F(Handling, AWallIsKeptAMetreAndFiveAwayAndEachChangeOfItsZoneIsToldExceptOnACheckPointRun) {
    // The fixture is not Tracked, so the event gets a small listener of its own.
    struct : Tracked {
    } listener;
    for (const GameMode mode : {GameMode::kGameModeEndless, GameMode::kGameModeCheckPoint}) {
        SCOPED_TRACE(static_cast<int>(mode));
        StartOnOpenWater(mode);
        std::vector<bool> told;
        CJS_SideWallSlider::OnNearSideWallToggle.Add(
            &listener, [&](const SaveTable& info) { told.push_back(info["IsNearSideWall"].AsBool()); });
        // Put 0.8 m from the wall, closer than the slider allows. In an endless race it is moved
        // out to 1.05 m, which tells true on entering the zone and false on leaving it; on a
        // check-point run it stays where it was.
        SendOff(kRightWallX + 0.8f, 0);
        Frames(2);
        const bool slides = mode != GameMode::kGameModeCheckPoint;
        EXPECT_NEAR(Position().x - kRightWallX, slides ? 1.05 : 0.8, 0.01);
        const std::vector<bool> expected = slides ? std::vector{true, false} : std::vector<bool>{};
        EXPECT_EQ(told, expected) << "put back beyond the probe's reach, so out of the zone";
        // The listener holds a reference to a vector that ends with this round, so it must be gone
        // before the next one raises the event.
        CJS_SideWallSlider::OnNearSideWallToggle.RemoveAll(&listener);
    }
}

TEST_F(Handling, OnlyATouchControlOfOneTouchesAndOutsideEndlessItIsTheCheckPointKind) {
    StartOnOpenWater();
    const GameMode endless = State().Mode();
    struct Case {
        // An empty control means that the preference is not stored at all, which is a case of its
        // own beside 0.
        std::optional<int> control;
        GameMode mode;
        const char* kind;
    };
    for (const Case& each : std::initializer_list<Case>{{std::nullopt, GameMode::kGameModeEndless, "tilt"},
                                                        {0, GameMode::kGameModeCheckPoint, "tilt"},
                                                        {2, GameMode::kGameModeEndless, "tilt"},
                                                        {1, GameMode::kGameModeEndless, "touch"},
                                                        {1, GameMode::kGameModeCheckPoint, "check-point touch"},
                                                        {1, GameMode::kGameModeChallenge, "check-point touch"}}) {
        each.control ? storage::prefs::SetInt("CONTROLSTATUS", *each.control) : storage::prefs::Remove("CONTROLSTATUS");
        State().SetMode(each.mode);
        // Built directly for the test, so the kinds can be compared without loading a race for
        // each case.
        const std::unique_ptr<CJS_SteeringHandler> steering = CJS_SteeringHandler::ForChosenControl(Ski());
        const char* kind = dynamic_cast<CJS_SteeringTilt*>(steering.get())                   ? "tilt"
                           : dynamic_cast<CJS_SteeringTouch*>(steering.get())                ? "touch"
                           : dynamic_cast<CJS_SteeringTouch_CheckpointMode*>(steering.get()) ? "check-point touch"
                                                                                             : "other";
        EXPECT_STREQ(kind, each.kind) << each.control.value_or(-1) << " " << static_cast<int>(each.mode);
    }
    // The mode was changed under a running endless race, so it is put back.
    State().SetMode(endless);
}

TEST_F(Handling, GroundLostAndRegainedCountsAgainAndAResetOffTheTrackCountsFromItsStart) {
    StartOnOpenWater();
    RunFor(0.5);
    const int before = State().GetSessionDistanceCovered();
    const float start = Position().z;
    // Larger z is backward. The loss of 20 m takes nothing from the count, but riding them again
    // adds them, hence the 20 on top of the metres gained. The frames between the moves let the
    // counter see both places.
    Ski().Trans().SetPosition(Position() + Vec3{0, 0, 20});
    Frames(2);
    Ski().Trans().SetPosition(Position() - Vec3{0, 0, 20});
    Frames(2);
    RunFor(0.5);
    EXPECT_NEAR(State().GetSessionDistanceCovered() - before, start - Position().z + 20, 1.5);

    const int again = State().GetSessionDistanceCovered();
    const Vec3 here = Position();
    // Far off the track, so the reset finds no place on it to count from. Back on the track, the
    // count then grows by the rider's whole distance along the chunk instead of the few metres
    // ridden in half a second.
    Ski().Trans().SetPosition(here - Vec3{0, 0, 5000});
    Ski().Reset(/*resetChunk*/ false);
    Ski().Trans().SetPosition(here);
    Frames(2);
    RunFor(0.5);
    const CChunk& chunk = *Ski().GetCurrentChunk();
    EXPECT_NEAR(State().GetSessionDistanceCovered() - again,
                chunk.GetDistanceToPoint(Position(), chunk.GetMidWayPointLaneNumber()), 4)
        << "the whole track distance";
}

TEST_F(Handling, HealthUnderOneKillsAndARampWithoutItsEndKeepsTheJumpOn) {
    StartOnOpenWater();
    // Nothing calls InAirJump here, so the jump stays on although the jet ski has had 3 s to come
    // down.
    Ski().StartJump();
    RunFor(3);
    EXPECT_TRUE(Ski().IsJumping()) << "until the next reset";

    // Half a point is more than zero, yet it must kill: the limit is 1. The event is raised
    // directly, without a hit.
    CS_HealthHandler::OnHealthUpdate.Raise(SaveTable{{"CurrentHealth", 0.5f}});
    EXPECT_TRUE(Ski().IsPlayerDead());
    EXPECT_EQ(State().GetTotalGamesPlayed(), 1);
}

TEST_F(Handling, TheStartShotHoldsTheSpeedToThirtyFiveMetresASecond) {
    // Both settings must be in before the race is loaded, and no obstacle may get in the way of
    // the start shot.
    ReceiveConfig("track_sequence", "[0]");
    ReceiveConfig("obstacle_pattern", R"({"pattern": ["none"], "repeat_index": 0})");
    LoadRace();
    ASSERT_TRUE(RunUntil([] { return CBoatFollow::isInCinematicCameraMode(); }));
    // Far above the limit, so within two frames the speed must be cut to 35 m/s, not just kept
    // from growing.
    Ski().Rigidbody().SetVelocity(Ski().Trans().Forward() * 60.0f);
    Frames(2);
    EXPECT_LE(Speed(), 35.01f);
}

}  // namespace
}  // namespace wb::game
