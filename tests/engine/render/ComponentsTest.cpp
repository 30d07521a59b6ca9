/*
 * Exercises the render components in a headless run, where frames pass but nothing is drawn. The
 * tests therefore do by hand what drawing would otherwise cause: Watch moves an effect's owner,
 * runs a frame and then calls Simulate, and the wake test calls Follow after each frame in the
 * same way. The expected values follow from the settings given to each component, so changing a
 * rate, speed or lifetime means working them out again.
 */
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WakeTrail.h"
#include "engine/render/detail/Quality.h"
#include "tests/support/headless/HeadlessTest.h"

namespace wb::render {
namespace {

class Rendering : public test::HeadlessTest {
protected:
    template <class T>
    static T& Make(std::string_view json) {
        return *Template::Define("Test", json).Instantiate().Get<T>();
    }

    /// Runs frames as if they were drawn.
    void Watch(ParticleEffect& effect, double seconds, Vec3 velocity = {}) {
        // Rounding to the nearest frame keeps a floating-point error in the division from costing
        // a frame.
        for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
            // The owner moves before the frame and the simulation step, so the step finds it
            // already at its new place and can tell its speed from the move.
            effect.Owner().SetPosition(effect.Owner().Position() + velocity * static_cast<float>(frameSeconds));
            Frame();
            effect.Simulate(1);
        }
    }
};

TEST_F(Rendering, CameraMapsTheWorldToTheScreenAndBack) {
    Camera& first = Spawn<Camera>();
    Camera& camera = Spawn<Camera>();
    camera.SetFieldOfView(90);
    // The camera looks along +x from a height of 2, so the point (10, 7, -5) lies 10 ahead, 5 up
    // and 5 to the right. At 90 degrees half the view's height equals the depth, so 5 of 10 is
    // half of 360 pixels: 640 + 180 = 820 and 360 + 180 = 540, counted from the bottom left. The
    // third value is the depth.
    camera.Owner().SetPose({0, 2, 0}, AngleAxis(90, kUp));
    EXPECT_EQ(Camera::Main(), &camera);

    // Facing +x, -z is to the right.
    EXPECT_LT(glm::distance(camera.WorldToScreen({10, 7, -5}), Vec3(820, 540, 10)), 0.01f);
    EXPECT_LT(camera.WorldToScreen({-10, 2, 0}).z, 0);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen({9, 4, 3})), Vec3(9, 4, 3)), 1e-3f);

    // The camera spawned last was the main one; once it is disabled, the earlier one has to take
    // over.
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    first.Owner().DestroyNow();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Rendering, OneRendererFollowsEveryJointOfTheRider) {
    Object& rider = Template("Prefabs/Riders/Rider").Instantiate().Clone();
    MeshRenderer& skin = *rider.Child(0).Get<MeshRenderer>();
    EXPECT_EQ(skin.Parts().size(), 11u);
    const MeshPtr hips = skin.Parts().front().mesh;
    skin.SetPalette("outfit2");
    EXPECT_NE(skin.Parts().front().mesh, hips);

    // No frame runs between this move and the check, so the bounds must come from where the joints
    // are now.
    rider.FindDescendant("Head")->SetPosition({0, 10, 0});
    EXPECT_NEAR(skin.WorldBounds().max.y, 10.33f, 0.1f);
}

TEST_F(Rendering, AMissingModelIsReportedThoughNothingIsDrawn) {
    Spawn<MeshRenderer>("Boat", "Boats/Submarine");
    EXPECT_TRUE(Logged("There is no model 'Boats/Submarine' for 'Boat'"));
}

TEST_F(Rendering, ParticlesFollowRateAndLifetimeAndOutliveStop) {
    auto& effect =
        Make<ParticleEffect>(R"({"components": [{"type": "ParticleEffect", "rate": [50, 50], "clump": 2}]})");
    RunFor(1);
    EXPECT_TRUE(effect.Particles().empty()) << "nothing is simulated unless it is drawn";
    Watch(effect, 2);
    EXPECT_NEAR(effect.Particles().size(), 100, 3);

    effect.SetRate(10, 30);
    effect.SetLifetime(2);
    Watch(effect, 3);
    // Clumps of 2 at 20 a second on average make 40 particles a second, and each lives 2 seconds:
    // 80. The 3 seconds watched are enough for the new settings to fill that span.
    EXPECT_NEAR(effect.Particles().size(), 80, 8);

    // Stop ends only the emission. After 1 second the older half of the 80 has died, and after 2.1
    // seconds the last one born has too.
    effect.Stop();
    Watch(effect, 1);
    EXPECT_NEAR(effect.Particles().size(), 40, 6);
    Watch(effect, 1.1);
    EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(Rendering, ABurstFliesBallisticallyAndRestartsWithItsLayers) {
    auto& effect = Make<ParticleEffect>(R"({
        "components": [{"type": "ParticleEffect", "burst": 5, "duration": 0.1, "lifetime": [2, 2], "speed": [10, 10], "gravity": 10}],
        "children": [{"components": [{"type": "ParticleEffect", "duration": 0.1}]}]})");
    const ParticleEffect& layer = *effect.Owner().Child(0).Get<ParticleEffect>();
    Watch(effect, 1);
    ASSERT_EQ(effect.Particles().size(), 5u);
    // Upwards at 10 under a gravity of 10, one second gives 10 * 1 - 10 * 1 / 2 = 5.
    EXPECT_NEAR(effect.Particles().front().position.y, 5, 0.01f);
    EXPECT_FALSE(layer.IsEmitting());

    effect.Restart();
    EXPECT_TRUE(layer.IsEmitting());
    Watch(effect, 0.1);
    // The first burst lives 2 seconds and would still be there after 1.1, so 5 rather than 10
    // shows that Restart clears it. The new particles have risen 1 - 0.05 = 0.95.
    ASSERT_EQ(effect.Particles().size(), 5u);
    EXPECT_LT(effect.Particles().front().position.y, 1);
}

TEST_F(Rendering, ParticlesInheritMotionButNotAJumpToAnotherPlace) {
    auto& effect =
        Make<ParticleEffect>(R"({"components": [{"type": "ParticleEffect", "rate": [100, 100], "inherit": 0.5}]})");
    Watch(effect, 0.2, {0, 0, 20});
    // Half of the owner's 20 metres a second is inherited.
    EXPECT_NEAR(effect.Particles().back().drift.z, 10, 0.01f);
    // One frame at this speed counts as a jump, so the new particles get no drift at all instead
    // of 2500.
    Watch(effect, frameSeconds, {0, 0, 5000});
    EXPECT_EQ(effect.Particles().back().drift, Vec3(0));
}

TEST_F(Rendering, AWakeFadesInTheAirAndBreaksAtAJump) {
    WakeTrail& wake = Spawn<WakeTrail>();
    const auto ride = [&](int frames, float height, float metresAFrame) {
        for (; frames > 0; --frames) {
            wake.Owner().SetPosition({0, height, wake.Owner().Position().z + metresAFrame});
            Frame();
            wake.Follow(0);
        }
    };
    ride(200, 0.1f, 0.4f);
    EXPECT_GT(wake.Points().back().strength, 0.95f);
    // A wake is as long as the way covered in its lifetime; 0.4 m a frame is 20 m a second at 50
    // frames a second.
    EXPECT_NEAR(wake.Points().back().position.z - wake.Points().front().position.z, 20 * wake.lifetime, 2);
    ride(25, 3, 0.4f);
    EXPECT_LT(wake.Points().back().strength, 0.01f);
    // A jump drops the old points, so only the one at the new place is left and no strip spans the
    // gap.
    ride(1, 0.1f, 100);
    EXPECT_EQ(wake.Points().size(), 1u);
}

TEST_F(Rendering, ExpensiveQualityChangesWaitUntilTheLevelRests) {
    SetQualityLevel(99);
    EXPECT_EQ(QualityLevel(), kHighestQuality);
    EXPECT_TRUE(detail::CurrentQuality().reflectsFinely);
    // The finer reflections came at once, but smooth edges wait for the level to rest. Passing
    // true below skips that wait.
    EXPECT_FALSE(detail::CurrentQuality().format.smoothEdges);
    RunFor(1);
    EXPECT_TRUE(detail::CurrentQuality().format.smoothEdges);
    SetQualityLevel(0, true);
    EXPECT_LT(detail::CurrentQuality().format.resolution, 1);
}

}  // namespace
}  // namespace wb::render
