/*
 * Checks bodies, colliders, triggers, casts and joints against results that can be worked out by
 * hand. The fixture owns a loop and moves it one fixed step per frame, after which the tests
 * compare poses, velocities and the events that a Recorder has collected. Since the loop stays
 * half a step ahead, a drawn position lies midway between the last two steps, and many expected
 * values contain that half step. The final test runs two simulations of its own and compares them
 * exactly.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Joint.h"

namespace wb::physics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kDt = Time::kStep;

// Notes events as "<what> <other object's name>" from the point of view of the object it sits on,
// so the two sides of a contact can be checked separately.
class Recorder : public Component, public ContactListener {
public:
    std::vector<std::string> heard;

private:
    void OnContactBegan(const Contact& contact) override { Hear("began", contact.other); }
    void OnContactEnded(const Contact& contact) override { Hear("ended", contact.other); }
    void OnTriggerEntered(Collider& other) override { Hear("entered", other); }
    void OnTriggerLeft(Collider& other) override { Hear("left", other); }
    void Hear(const std::string& what, Collider& other) { heard.push_back(what + " " + other.Owner().Name()); }
};

// Lets a test act during a step, as a script would, instead of between frames.
class EveryStep : public Component {
public:
    explicit EveryStep(std::function<void()> call) : mCall(std::move(call)) {}

private:
    void OnStep() override { mCall(); }
    std::function<void()> mCall;
};

class Physics : public testing::Test {
protected:
    // Stays half a step ahead, so that rounding never moves a step into another frame.
    Physics() { mLoop.RunFrame(kDt / 2); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) mLoop.RunFrame(kDt);
    }

    static Object& At(std::string name, Vec3 position, Object* parent = nullptr) {
        Object& object = Object::Create(std::move(name), parent);
        object.SetLocalPosition(position);
        return object;
    }

    static BoxCollider& Box(std::string name, Vec3 position, Vec3 size, bool isTrigger = false) {
        auto& box = At(std::move(name), position).Add<BoxCollider>(size);
        box.SetTrigger(isTrigger);
        return box;
    }

    // A sphere of radius 0.5, so at rest its centre lies 0.5 above the surface that carries it.
    static Body& Ball(Vec3 position, const Body::Settings& settings = {}) {
        Object& ball = At("ball", position);
        ball.Add<SphereCollider>(0.5f);
        ball.Add<Recorder>();
        return ball.Add<Body>(settings);
    }

    // Returns a reference, so a test may also shorten the list.
    static std::vector<std::string>& Heard(const Component& component) {
        return component.Owner().Get<Recorder>()->heard;
    }

    // A rod of 1 kg that sticks out 1 m along z from a fixed anchor.
    static Joint& Limb(const Joint::Settings& settings, bool usesGravity = true) {
        Body& anchor = At("anchor", {}).Add<Body>(Body::Settings{.isKinematic = true});
        Object& limb = At("limb", {}, &anchor.Owner());
        // The capsule is 1 long and centred at 0.5, so it reaches from the anchor to z = 1 and its
        // weight acts at half a metre.
        limb.Add<CapsuleCollider>(0.1f, 1.0f, Axis::Z).SetCenter({0, 0, 0.5f});
        limb.Add<Body>(Body::Settings{.angularDrag = 2, .usesGravity = usesGravity});
        Joint& joint = limb.Add<Joint>();
        joint.Setup() = settings;
        joint.SetConnectedBody(&anchor);
        return joint;
    }

    Loop mLoop;
};

TEST_F(Physics, FallAndDragFollowTheirClosedFormsAndAreDrawnBetweenSteps) {
    Body& falling = Ball({0, 0, 0});
    Body& gliding = Ball({5, 0, 0}, {.drag = 2, .usesGravity = false});
    gliding.SetVelocity({0, 0, 10});
    Steps(50);

    // Velocity is updated before position, so step k moves the body by k × g × dt², and n steps
    // add up to n(n + 1) / 2 of these.
    const auto heightAfter = [](float n) { return kGravity.y * kDt * kDt * n * (n + 1) / 2; };
    EXPECT_NEAR(falling.Velocity().y, kGravity.y, 1e-3);
    EXPECT_NEAR(falling.Owner().Position().y, (heightAfter(49) + heightAfter(50)) / 2, 1e-3);
    // Drag multiplies the speed by 1 - 2 × 0.02 = 0.96 in each step, which leaves about 1.3 of the
    // 10 after 50 steps.
    EXPECT_NEAR(gliding.Speed(), 10 * std::pow(1 - 2 * kDt, 50), 1e-3);
}

TEST_F(Physics, ForceOffCentreTurnsAnUprightBodyAboutItsUpAxisOnly) {
    Body& body = Ball({}, {.mass = 6, .angularDrag = 0, .usesGravity = false, .staysUpright = true});
    body.AddForceAt({300, 300, 0}, {0, 0, 1});
    Steps(3);

    // The force acts for one step only, although three are run: 300 / 6 × 0.02 = 1 along x and y.
    EXPECT_NEAR(glm::distance(body.Velocity(), Vec3{1, 1, 0}), 0, 1e-4);
    // The torque is (-300, 300, 0), of which staysUpright leaves the part about y. 300 × 0.02 = 6
    // gives 6 rad/s, so the inertia is 1, that of a 6 kg cube with sides of 1 rather than of a
    // solid ball (0.6).
    EXPECT_NEAR(glm::distance(body.AngularVelocity(), Vec3{0, 6, 0}), 0, 1e-3);
    EXPECT_GT(body.Owner().Forward().x, 0);
}

TEST_F(Physics, ScriptsMayWriteThePoseAndTheVelocityStays) {
    Body& body = Ball({}, {.usesGravity = false});
    body.SetVelocity({0, 0, 10});
    body.Owner().Add<EveryStep>([&] { body.Owner().Rotate({0, 1, 0}); });
    Steps(10);
    // One degree per step, drawn midway between 9 and 10.
    EXPECT_NEAR(body.Owner().Euler().y, 9.5, 0.01);

    // Turning it in a frame must not pull it back to where it is drawn.
    body.Owner().SetEuler({0, 90, 0});
    Steps(1);
    // Eleven steps have run, so the ball is drawn at 10.5 of them. Had the turn moved the body to
    // its drawn place, half a step would be lost. The velocity keeps its direction although the
    // body now faces along x.
    EXPECT_NEAR(body.Owner().Position().z, 10 * 10.5 * kDt, 1e-3);

    body.Owner().SetPosition({100, 0, 0});
    Steps(1);
    // At speed 10 a step covers 0.2, and half of that is drawn.
    EXPECT_NEAR(glm::distance(body.Owner().Position(), Vec3{100, 0, 0.1f}), 0, 1e-3);
}

TEST_F(Physics, BodyRestsOnSceneryAndFallsWhenThatGoesBackToItsPool) {
    BoxCollider& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    floor.Owner().Add<Recorder>();
    Body& ball = Ball({0, 2, 0});
    Steps(250);
    EXPECT_NEAR(ball.Owner().Position().y, 0.5, 0.02);
    EXPECT_THAT(Heard(floor), ElementsAre("began ball"));

    floor.Owner().SetActive(false);
    // The floor's top is now at -3, so the ball comes to rest at -2.5.
    floor.Owner().SetPosition({0, -3.5f, 0});
    floor.Owner().SetActive(true);
    Steps(100);
    EXPECT_NEAR(ball.Owner().Position().y, -2.5, 0.02);

    ball.SetVelocity({0, 5, 0});
    Steps(5);
    // Deactivating the floor reports no end of contact, so two beginnings follow each other. The
    // only end comes from the ball being thrown upwards.
    EXPECT_THAT(Heard(ball), ElementsAre("began floor", "began floor", "ended floor"));
}

TEST_F(Physics, AtTopSpeedNoThinTriggerIsMissedAndNoThinWallPassed) {
    for (int i = 0; i < 13; ++i) {
        const float x = 10.0f * i;
        Box("gate", {x, 0, 10}, {4, 4, 0.01f}, true);
        At("wall", {x, 0, 20})
            .Add<SheetCollider>(std::vector<Vec3>{{-2, -2, 0}, {2, -2, 0}}, std::vector<Vec3>{{-2, 2, 0}, {2, 2, 0}});
        // At 65 a step covers 1.3 m. Thirteen starts 0.1 m apart spread over that stride, so the
        // steps meet the 1 cm gate at different offsets.
        Body& ball = Ball({x, 0, 0.1f * i}, {.usesGravity = false, .isContinuous = true});
        ball.SetVelocity({0, 0, 65});
        Steps(40);
        // Drops whatever follows the first contact with the wall, such as a bounce. A shorter list
        // would be padded with empty texts and fail the comparison.
        Heard(ball).resize(3);
        EXPECT_THAT(Heard(ball), ElementsAre("entered gate", "left gate", "began wall")) << i;
        // The ball's centre should stop about its radius short of the wall, at 19.5.
        EXPECT_LT(ball.Owner().Position().z, 19.6) << i;
    }
}

TEST_F(Physics, SlidingOverASheetsJointsLosesNoSpeed) {
    std::vector<Vec3> left, right;
    for (int z = 0; z <= 100; z += 2) {
        left.emplace_back(-3, 0, z);
        right.emplace_back(3, 0, z);
    }
    // Without friction, any loss of speed has to come from the joints between the 2 m pieces.
    At("sheet", {}).Add<SheetCollider>(left, right).SetFriction(0);
    // Starts 0.1 deep in the sheet, so there is contact from the beginning. 100 steps of 0.8 m end
    // at z = 81, still on the sheet, after 40 joints.
    Body& ball = Ball({0, 0.4f, 1}, {.isContinuous = true});
    ball.SetVelocity({0, 0, 40});
    Steps(100);

    EXPECT_NEAR(ball.Velocity().z, 40, 0.01);
    EXPECT_NEAR(ball.Owner().Position().y, 0.5, 0.05);
}

TEST_F(Physics, ChildTriggerReportsToTheChildAndMeetsOtherTriggers) {
    Body& ball = Ball({}, {.usesGravity = false});
    Object& halo = At("halo", {}, &ball.Owner());
    halo.Add<SphereCollider>(3.0f).SetTrigger(true);
    const Recorder& haloRecorder = halo.Add<Recorder>();
    // Rock and coin begin 2 m to the side, out of reach of the ball's radius of 0.5 but within the
    // halo's 3. Whatever is heard must therefore come from the halo.
    Box("rock", {2.5f, 0, 10}, Vec3{1});
    Box("coin", {-2.5f, 0, 20}, Vec3{1}, true).Owner().Add<Recorder>();
    ball.SetVelocity({0, 0, 20});
    Steps(100);

    EXPECT_THAT(haloRecorder.heard, ElementsAre("entered rock", "left rock", "entered coin", "left coin"));
    EXPECT_THAT(Object::FindByName("coin")->Get<Recorder>()->heard, ElementsAre("entered halo", "left halo"));
    EXPECT_THAT(Heard(ball), IsEmpty());
}

TEST_F(Physics, LayersAndIgnoredPairsChangeAtRunTimeAndPoolingForgetsAPair) {
    BoxCollider& wall = Box("wall", {0, 0, 5}, {10, 10, 1});
    wall.Owner().SetLayer(9);
    Body& ball = Ball({}, {.usesGravity = false});
    // Sends the ball at the wall from the start again. It would travel 10 m freely, but a wall
    // that holds stops it near z = 4, so being past 6 means it went through.
    const auto passes = [&] {
        ball.Owner().SetPosition({});
        ball.SetVelocity({0, 0, 10});
        Steps(50);
        return ball.Owner().Position().z > 6;
    };

    SetLayersCollide(9, 11, false);
    // The ball is still on layer 0, which the change does not affect.
    EXPECT_FALSE(passes());
    ball.Owner().SetLayer(11);
    EXPECT_TRUE(passes());
    ball.Owner().SetLayer(0);
    IgnorePair(wall, *ball.Owner().Get<Collider>());
    EXPECT_TRUE(passes());
    // Switching the wall off and on is what makes the ignored pair collide again.
    wall.Owner().SetActive(false);
    wall.Owner().SetActive(true);
    EXPECT_FALSE(passes());
}

TEST_F(Physics, CastsFindTheNearestColliderOfTheirLayersWhereItStandsNow) {
    Object& chunk = At("chunk", {});
    Object& water = At("water", {0, -4, 0}, &chunk);
    water.SetLayer(8);
    water.Add<BoxCollider>(Vec3{30, 1, 200});
    BoxCollider& gate = Box("gate", {0, -1, 0}, Vec3{1}, true);
    Ball({}, {.isKinematic = true});

    // The ray starts inside the ball and does not report it. Triggers do count as hits, so the
    // gate is the nearest.
    EXPECT_EQ(CastRay({}, -kUp, kUnlimited)->collider, &gate);
    const auto hit = CastRay({}, -kUp, 100, MaskOf(8));
    ASSERT_TRUE(hit);
    // The mask skips the gate, and the water's top is at -4 + 0.5 = -3.5.
    EXPECT_FLOAT_EQ(hit->distance, 3.5f);
    EXPECT_EQ(hit->normal, kUp);
    EXPECT_FALSE(CastLine({0, -4, 0}, {0, -4, 50}));

    // Moves the water through its parent, and the casts see this without a step. Turned by 90
    // degrees, its 200 m lie along x from 400 to 600, so a ray at 590 hits its top at 1 - 4 + 0.5
    // = -2.5.
    chunk.SetPose({500, 1, 0}, FromEuler(0, 90, 0));
    EXPECT_FALSE(CastRay({}, -kUp, 100, MaskOf(8)));
    EXPECT_NEAR(CastRay({590, 0, 0}, -kUp, 100)->point.y, -2.5, 1e-4);

    Box("rock", {0, 20, 5}, Vec3{2});
    // The capsule's front is at z = 1 + 1 = 2 and the rock's face at 4, so it travels 2.
    EXPECT_NEAR(CastCapsule({0, 20, 1}, {0, 20, -1}, 1, kForward, 5)->distance, 2, 0.02);
    // Rock and capsule together reach 1 + 1 = 2 sideways, so 2.1 passes by. At 1.9 the capsule
    // overlaps from the start and, unlike a ray, reports that as distance 0.
    EXPECT_FALSE(CastCapsule({2.1f, 20, 1}, {2.1f, 20, -1}, 1, kForward, 9));
    EXPECT_EQ(CastCapsule({1.9f, 20, 6}, {1.9f, 20, 4}, 1, kForward, 1)->distance, 0);
}

TEST_F(Physics, JointHangsAtItsLimit) {
    Joint& joint = Limb({.xMin = -30, .xMax = 10});
    Steps(200);

    // The rod hangs at xMin = -30, yet its Euler angle reads +30: the joint counts its angles the
    // opposite way.
    EXPECT_NEAR(joint.Owner().Euler().x, 30, 1);
    EXPECT_NEAR(glm::length(joint.Owner().Position()), 0, 0.01);

    joint.DestroyNow();
    Steps(50);
    EXPECT_LT(Object::FindByName("limb")->Position().y, -3);
}

TEST_F(Physics, DriveReachesItsTargetAndSagsUnderLoadAsItsSpringSays) {
    const Joint::Settings loose{
        .xMin = -80, .xMax = 80, .yMax = 80, .zMax = 80, .wholeDrive = {.spring = 15, .damper = 3}};
    Joint& weightless = Limb(loose, false);
    // For the same reason the target is the inverse of the rotation that the limb should take up.
    weightless.Setup().targetRotation = glm::inverse(FromEuler(20, -35, 10));
    Steps(200);
    EXPECT_LT(Angle(weightless.Owner().Rotation(), FromEuler(20, -35, 10)), 1);
    // The limb is a child of the anchor, so this removes the whole first setup before the second
    // is built in the same place.
    weightless.Owner().Root().DestroyNow();

    // At rest, spring × angle = weight × arm × cos(angle).
    Joint& loaded = Limb(loose);
    Steps(300);
    const float sag = glm::radians(loaded.Owner().Euler().x);
    EXPECT_NEAR(15 * sag, -kGravity.y * 0.5f * std::cos(sag), 0.5);
}

TEST(PhysicsRuns, RepeatExactly) {
    const auto run = [] {
        Loop loop;
        Object::Create("floor").Add<BoxCollider>(Vec3{40, 1, 40});
        std::vector<Object*> crates;
        for (int i = 0; i < 12; ++i) {
            Object& crate = *crates.emplace_back(&Object::Create("crate"));
            // Small offsets and tilts make the stack topple, so that the result depends on many
            // contacts.
            crate.SetPose({0.1f * i, 1.5f + 1.3f * i, 0}, FromEuler(7.0f * i, 13.0f * i, 0));
            crate.Add<BoxCollider>();
            crate.Add<Body>();
        }
        for (int frame = 0; frame < 240; ++frame) loop.RunFrame(1 / 60.0);
        std::vector<float> places;
        for (const Object* crate : crates) places.push_back(glm::length(crate->Position()));
        return places;
    };
    // Compares floats without a tolerance, so a difference in the order of calculation between the
    // runs could already show.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace wb::physics
