/*
 * Checks animation from single curves up to whole poses. Curves are evaluated directly, while
 * clips and poses are attached to objects and run for some simulated time before the bone's local
 * pose is read back.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Poser.h"
#include "engine/core/Template.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::anim {
namespace {

using Animation = test::HeadlessTest;

TEST(Curve, ReproducesACubicAndWrapsAtEitherEnd) {
    // Time, value and the two slopes of t cubed, whose slope at 2 is 12. The keys are given out of
    // order on purpose of the check: the curve has to sort them.
    Curve cube({{2, 8, 12, 12}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(cube.Evaluate(0.5f), 0.125f);
    EXPECT_EQ(cube.Evaluate(5), 8);
    cube.preWrap = Wrap::PingPong;
    cube.postWrap = Wrap::Loop;
    // Ping-pong mirrors -0.5 to 0.5. Below, Loop takes 3 back by the length of 2 to 1.
    EXPECT_FLOAT_EQ(cube.Evaluate(-0.5f), 0.125f);
    EXPECT_FLOAT_EQ(cube.Evaluate(3), 1);
    // A key at time 2 exists already, so this one is refused.
    EXPECT_FALSE(cube.AddKey({2, 0}));
}

TEST_F(Animation, ACrossFadePassesThroughTheMeanOfTwoClips) {
    ClipPlayer& player = Spawn<ClipPlayer>();
    const Object& arm = Object::Create("Arm", &player.Owner());
    for (const auto& [name, degrees] : {std::pair{"down", 0.0f}, {"up", 80.0f}}) {
        const auto clip = std::make_shared<Clip>();
        for (const float time : {0.0f, 2.0f}) clip->AddRotation("Arm", time, FromEuler(0, degrees, 0));
        player.AddClip(clip, name);
    }
    player.Play("down");
    // Halfway through the one-second fade both clips weigh the same: (0 + 80) / 2 = 40.
    player.CrossFade("up", 1);
    RunFor(0.5);
    EXPECT_NEAR(arm.LocalEuler().y, 40, 0.1);
    RunFor(2);
    EXPECT_NEAR(arm.LocalEuler().y, 80, 0.01);
    // The clip has run out by now, yet the arm keeps its last pose.
    EXPECT_FALSE(player.IsPlaying("up"));
    EXPECT_FALSE(player.Play("sideways"));
}

TEST_F(Animation, PosesFollowTheirParametersAndAddUp) {
    Object& figure = Template::Define("Figure", R"({
        "components": [{"type": "Poser", "poses": [
            {"parameter": "lean", "at": -1, "bones": [{"bone": "Spine", "turn": [0, 0, 20]}]},
            {"parameter": "lean", "at": 1, "bones": [{"bone": "Spine", "turn": [0, 0, -20]}]},
            {"parameter": "jump", "bones": [{"bone": "Spine", "shift": [0, 1, 0]}]}]}],
        "children": [{"name": "Spine", "position": [0, 1, 0], "rotation": [0, 0, 5]}]
    })")
                         .Instantiate();
    // Halfway between rest and the pose at -1, which gives 10 degrees on top of the bone's own 5.
    // The jump likewise adds its shift of 1 to the bone's height of 1.
    figure.Get<Poser>()->SetFloat(Parameter("lean"), -0.5f);
    figure.Get<Poser>()->SetBool(Parameter("jump"), true);
    RunFor(2);
    EXPECT_NEAR(figure.Child(0).LocalEuler().z, 15, 0.01);
    EXPECT_NEAR(figure.Child(0).LocalPosition().y, 2, 0.01);
}

}  // namespace
}  // namespace wb::anim
