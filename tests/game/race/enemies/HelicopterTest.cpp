/*
 * Flies the helicopter at a rider whose lane is fixed by SendOff, and checks who is killed, when
 * it comes and what it leaves behind. A test picks the weapon with Fly, waits for a state of the
 * flight and then looks at the rider, the weapons or the spawner. KillHelicopter ends a flight
 * early, and the weapons must be back with the helicopter before the next one. The last test needs
 * no flight: it drops a ball on catchers of its own.
 */
#include <set>

#include <fmt/format.h>

#include "tests/support/race/EnemiesTest.h"

namespace wb::game {
namespace {

using enum eAttackType;
using enum eHeliStates;

class Helicopter : public test::EnemiesTest {
protected:
    bool AreWeaponsStowed() const {
        const Object& self = heli->Owner();
        // Bomb, rocket and mark must lie within the helicopter's own object, and the mark must be
        // switched off as well.
        return bomb->IsWithin(self) && rocket->IsWithin(self) && target->IsWithin(self) && !target->IsActiveSelf();
    }
};

class EachWeapon : public Helicopter, public testing::WithParamInterface<eAttackType> {};
INSTANTIATE_TEST_SUITE_P(Helicopter, EachWeapon, testing::Values(AT_DROP_BOMB, AT_ROCKET));

TEST_P(EachWeapon, KillsARiderWhoStaysInTheMiddleLane) {
    SendOff(kMiddleLaneX, 0);
    Fly(GetParam());
    EXPECT_TRUE(RunUntil([] { return Ski().IsPlayerDead(); }, 8));
}

TEST_P(EachWeapon, MissesARiderInTheNextLaneAndIsClearedAway) {
    SendOff(kMiddleLaneX + 5, 0);
    Fly(GetParam());
    AwaitState(HS_ATTACK);
    EXPECT_FALSE(AreWeaponsStowed());
    EXPECT_TRUE(RunUntil([this] { return !spawner->IsLive(); }, 5));
    // The spawner may report the flight over before the weapons are back, so they get a wait of
    // their own.
    EXPECT_TRUE(RunUntil([this] { return AreWeaponsStowed(); }, 5));
    EXPECT_FALSE(Ski().IsPlayerDead());
}

TEST_P(EachWeapon, LeavesNothingBehindThatDisturbsTheNextFlight) {
    SendOff(kMiddleLaneX + 5, 0);
    Fly(GetParam());
    AwaitState(HS_GO_UP);
    RunFor(1.5);
    // The flight is cut off 1.5 s into the climb, and the weapons must be stowed at once, with no
    // frame run in between.
    spawner->KillHelicopter();
    EXPECT_FALSE(spawner->IsLive());
    EXPECT_TRUE(AreWeaponsStowed());

    RunFor(1);
    Fly(GetParam());
    AwaitState(HS_ATTACK);
    EXPECT_TRUE((GetParam() == AT_ROCKET ? rocket : bomb)->IsActive());
    EXPECT_LT(glm::distance(heli->Owner().Position(), Position()), 45);
}

TEST_F(Helicopter, NitroSavesFromTheRocket) {
    SendOff(kMiddleLaneX, 0);
    Fly(AT_ROCKET);
    AwaitState(HS_ATTACK);
    // Nitro starts when the rocket is less than 2 m from its parent's origin, so the boost comes
    // late in the attack and not before it.
    ASSERT_TRUE(RunUntil([this] { return glm::length(rocket->LocalPosition()) < 2; }));
    Ski().ApplyNitroBoost();
    AwaitState(HS_GO_UP);
    EXPECT_FALSE(Ski().IsPlayerDead());
}

// Its heading eases toward the rider the short way round, also where the heading's figure wraps from 360 to 0.
// The rocket kills a rider less than 3 m from its mark when it bursts, and spares one further away.
TEST_F(Helicopter, TheRocketKillsWithinThreeMetresOfItsMark) {
    std::set<bool> outcomes;
    for (const float offset : {1.4f, 1.6f, 1.7f, 2.0f}) {
        // An earlier offset may have killed the rider, and the next flight needs a living one.
        if (Ski().IsPlayerDead()) {
            Restart();
            Prepare();
        }
        SendOff(kMiddleLaneX + offset, 0);
        Fly(AT_ROCKET);
        AwaitState(HS_ATTACK);
        ASSERT_TRUE(RunUntil([this] { return rocket->IsActiveSelf(); }, 10));
        float reach = 0;
        while (rocket->IsActiveSelf()) {
            Frames(1);
            // Measured after each frame, so the value left when the loop ends belongs to the frame
            // in which the rocket vanished.
            reach = glm::distance(Position(), target->Position());
        }
        EXPECT_EQ(Ski().IsPlayerDead(), reach < 3) << offset << " m aside, " << reach << " m from the mark";
        outcomes.insert(Ski().IsPlayerDead());
        spawner->KillHelicopter();
    }
    // Without this the loop would also pass if the four offsets all killed or all spared, and the
    // radius would go untested.
    EXPECT_EQ(outcomes.size(), 2u) << "the offsets fall on both sides of the radius";
}

TEST_F(Helicopter, ClimbingAwayItTurnsTowardTheRiderTheShortWay) {
    SendOff(kMiddleLaneX + 5, 0);
    Fly(AT_DROP_BOMB);
    AwaitState(HS_GO_UP);
    Object& self = heli->Owner();
    const Vec3 towardRider = Vec3(std::sin(glm::radians(10.0f)), 0, std::cos(glm::radians(10.0f)));
    // The helicopter is put 30 m back along a bearing of 10 degrees, so the rider lies at heading
    // 10 while it faces 350. The short way is +20 degrees through 0, the long way -340; one frame
    // must turn it by a part of the +20.
    self.SetPosition(Position() - towardRider * 30.0f + Vec3(0, 10, 0));
    self.SetEuler({0, 350, 0});
    Frame();
    const float turned = DeltaAngle(350, self.Euler().y);
    EXPECT_GT(turned, 0);
    EXPECT_LT(turned, 10);
}

TEST_F(Helicopter, ComesASecondAfterAChunkUnlessSomethingForbidsIt) {
    const auto comes = [this](const std::function<void()>& meanwhile) {
        spawner->TriggerHeli();
        meanwhile();
        // A tenth more than the second it takes to come. The flight is then ended so that the next
        // attempt starts without one.
        RunFor(1.1);
        const bool isLive = spawner->IsLive();
        spawner->KillHelicopter();
        return isLive;
    };
    const auto coolDown = [this] {
        SendOff(kMiddleLaneX, 0);
        // Long enough for the cool-down of an earlier attempt to run out.
        RunFor(20);
    };
    coolDown();
    EXPECT_TRUE(comes([this] { spawner->KillHelicopter(); })) << "a restart keeps the attempt already under way";
    coolDown();
    EXPECT_FALSE(comes([this] { spawner->m_isInAvoidSpace = true; }));
    EXPECT_FALSE(comes([] {})) << "the attempt in the avoid zone began a cool-down";
    coolDown();
    State().SetMode(GameMode::kGameModeCheckPoint);
    // The mode is back to endless before the second is over, yet nothing comes: what counts is the
    // mode at the trigger. The next attempt succeeds without a wait, so this refusal began no
    // cool-down.
    EXPECT_FALSE(comes([] { State().SetMode(GameMode::kGameModeEndless); }));
    EXPECT_TRUE(comes([] {}));
}

// Whatever reaches the catcher, through its trigger or against its solid side, takes it out of the world.
TEST_F(Helicopter, ACatcherIsHiddenByWhateverReachesIt) {
    for (const bool isTrigger : {true, false}) {
        // The doubled braces come out of fmt::format as single ones; the lone pair takes true or
        // false.
        constexpr std::string_view kCatcher = R"({{
            "components": [{{"type": "BoxCollider", "size": [2, 2, 2], "trigger": {}}}, {{"type": "RocketTriggerCatcher"}}]
        }})";
        const Template catcher =
            Template::Define(fmt::format("Tests/Catcher{}", isTrigger), fmt::format(kCatcher, isTrigger));
        const Template ball = Template::Define("Tests/Ball", R"({
            "components": [{"type": "Body", "mass": 1}, {"type": "SphereCollider", "radius": 0.5}]
        })");
        const Vec3 where(500 + (isTrigger ? 0 : 20), 20, 0);
        const Handle<Object> caught = catcher.Instantiate(where, Quat());
        RunFor(0.5);
        ASSERT_TRUE(caught->IsActiveSelf()) << "nothing has come near it yet";
        // The box reaches 1 m up and the ball 0.5 m down from its centre, so at 2 m they start
        // half a metre apart and the ball has to fall onto the catcher.
        ball.Instantiate(where + Vec3(0, 2, 0), Quat());
        EXPECT_TRUE(RunUntil([&] { return !caught->IsActiveSelf(); }, 2)) << (isTrigger ? "trigger" : "solid");
    }
}

}  // namespace
}  // namespace wb::game
