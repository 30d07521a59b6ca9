/*
 * Runs tweens on a headless clock and compares the values at chosen moments with what the easing,
 * delay and looping should give. RunFor moves the time on, so nothing changes between two calls of
 * it. Linear easing is used wherever a value in mid-course is checked, because there the share of
 * time equals the share of the way.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/tween/Reversible.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::tween {
namespace {

using Tweens = test::HeadlessTest;

TEST_F(Tweens, StartFromWhereTheTargetIsWhenTheirDelayEnds) {
    Object& object = Object::Create("panel");
    std::string calls;
    MoveLocalY(object, 100, 1).With(Ease::Linear);
    // Waits until the first tween has brought y to 100, so at 2.5 seconds it is halfway back, at
    // 50. Had it noted its starting point when it was created, it would have stayed at 0.
    MoveLocalY(object, 0, 1).With(Ease::Linear).After(2).OnStart([&] { calls += "start "; }).OnComplete([&] {
        calls += "complete";
    });
    // An inactive object must not hold its tweens up.
    object.SetActive(false);
    RunFor(2.5);
    EXPECT_NEAR(object.LocalPosition().y, 50, 0.01);
    RunFor(0.5);
    EXPECT_EQ(object.LocalPosition().y, 0);
    EXPECT_EQ(calls, "start complete");
}

TEST_F(Tweens, LoopsRestartReturnOrAddUp) {
    const Object& target = Object::Create("target");
    float restart = 0, back = 0, incremental = 0, paused = 0;
    const auto loop = [&](float& value, Looping looping) {
        return Value(target, 0, 10, 1, [&value](float now) { value = now; })
            .With(Ease::Linear)
            .Loops(kForever, looping);
    };
    loop(restart, Looping::Restart);
    loop(back, Looping::BackAndForth);
    loop(incremental, Looping::Incremental);
    loop(paused, Looping::Restart).PauseEachRound(1.1f);
    RunFor(1.2);
    // After 1.2 rounds a restart is at 2, a return at 10 - 2 = 8 and a sum at 10 + 2 = 12. The
    // pause of 1.1 seconds comes before the round, so the last one has moved for only 0.1 seconds
    // and is at 1.
    EXPECT_THAT((std::vector{restart, back, incremental, paused}),
                testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{2, 8, 12, 1}));
}

TEST_F(Tweens, AreKilledByTargetOrIdAndDieSilentlyWithTheirTarget) {
    Object &a = Object::Create("a"), &b = Object::Create("b"), &c = Object::Create("c");
    int completed = 0;
    for (Object* each : {&a, &b, &c}) Scale(*each, Vec3(3), 1).Named(each->Name()).OnComplete([&] { ++completed; });
    tween::Kill(a);
    // The flag finishes the tween before it goes: the scale jumps to 3 and OnComplete runs. That
    // is the one completion counted, since neither a plain kill nor the death of the target
    // reports any.
    tween::Kill("b", true);
    c.Destroy();
    RunFor(2);
    EXPECT_EQ(a.LocalScale(), Vec3(1));
    EXPECT_EQ(b.LocalScale(), Vec3(3));
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, PunchesShakesAndPathsEndWhereTheyShould) {
    Object &shaken = Object::Create("shaken"), &flying = Object::Create("flying");
    PunchScale(shaken, Vec3(0.5f), 1);
    Shake(shaken, Vec3(1), 1);
    Path(flying, {{0, 0, 0}, {5, 3, 0}, {10, 0, 0}}, 1).With(Ease::Linear);
    RunFor(0.06);
    EXPECT_GT(shaken.LocalScale().x, 1.3f);
    EXPECT_NE(shaken.LocalPosition(), Vec3(0));
    RunFor(0.44);
    // Halfway through the time the path passes through its middle point.
    EXPECT_LT(glm::distance(flying.Position(), Vec3(5, 3, 0)), 0.01f);
    RunFor(0.5);
    // Compared exactly, since a small remainder would add up over repeated punches and shakes.
    EXPECT_EQ(shaken.LocalScale(), Vec3(1));
    EXPECT_EQ(shaken.LocalPosition(), Vec3(0));
    EXPECT_EQ(flying.Position(), Vec3(10, 0, 0));
}

TEST_F(Tweens, AReversibleOneTurnsRoundMidwayEvenWhileTheGameIsPaused) {
    // Stops the game's time; the fade has to run on regardless.
    Time::SetScale(0);
    float alpha = 0;
    int finished = 0;
    Reversible fade;
    fade.Set(1, [&](float t) { alpha = t; });
    fade.OnFinished([&] { ++finished; });
    fade.PlayForward();
    RunFor(0.6);
    fade.PlayBackward();
    RunFor(0.2);
    // Forward for 0.6 seconds and back for 0.2 leaves 0.4. The turn starts from the value reached,
    // not from the end.
    EXPECT_NEAR(alpha, 0.4, 0.01);
    RunFor(0.5);
    EXPECT_EQ(alpha, 0);
    // The forward run was cut off and does not count; only the arrival at 0 does.
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace wb::tween
