/*
 * Runs one course twice, through the engine's objects and ray casts and on Bullet directly, and
 * holds the engine's step to at most 1.5 times the bare one. The constants and the crate and ray
 * helpers are shared, but each function builds its own scene, so a change to one needs its match
 * in the other.
 */
#include "bench/support/Bench.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Bullet.h"

// A capsule runs laps between two rows of 200 crates, over a floor, and casts 8 rays in every step.
namespace wb::physics {
namespace {

using detail::ToBullet;

constexpr int kCrates = 400;
constexpr int kRays = 8;
constexpr float kLapLength = 600;
constexpr float kRayLength = 10;
const Vec3 kVelocity{0, 0, 40};
const Vec3 kCrateSize{2};
const Vec3 kFloorCenter{0, -3, kLapLength / 2};
const Vec3 kFloorSize{30, 1, kLapLength + 40};

Vec3 CratePosition(int index) {
    // Crates alternate sides, each 1.5 further on: index 3 is at x 4, z 4.5. Their inner faces, at
    // x -3 and 3, stay clear of the capsule's radius of 0.5.
    return {index % 2 == 0 ? -4 : 4, 0, kLapLength * static_cast<float>(index) / kCrates};
}

Vec3 RayDirection(int index) {
    const float angle = glm::two_pi<float>() * static_cast<float>(index) / kRays;
    return {std::sin(angle), std::cos(angle), 0};
}

class Runner : public Component {
    void OnStep() override {
        if (Owner().Position().z > kLapLength) Owner().SetPosition({});
        for (int ray = 0; ray < kRays; ++ray) {
            benchmark::DoNotOptimize(CastRay(Owner().Position(), RayDirection(ray), kRayLength));
        }
    }
};

void Step(benchmark::State& state) {
    Loop loop;
    const auto addBox = [](Vec3 center, Vec3 size) {
        Object& box = Object::Create("Box");
        box.SetPosition(center);
        box.Add<BoxCollider>(size);
    };
    addBox(kFloorCenter, kFloorSize);
    for (int i = 0; i < kCrates; ++i) addBox(CratePosition(i), kCrateSize);
    Object& runner = Object::Create("Runner");
    runner.Add<CapsuleCollider>(0.5f, 3.0f, Axis::Z);
    runner.Add<Body>(Body::Settings{.usesGravity = false, .isContinuous = true}).SetVelocity(kVelocity);
    runner.Add<Runner>();

    // Half a step first, so that the timed frames, each one step long, end midway between steps,
    // where rounding cannot tip one into running none or two.
    loop.RunFrame(Time::kStep / 2);
    for (auto _ : state) loop.RunFrame(Time::kStep);
}

void BareStep(benchmark::State& state) {
    btBoxShape crate(ToBullet(kCrateSize / 2.0f));
    btBoxShape floor(ToBullet(kFloorSize / 2.0f));
    // Bullet's height leaves out the round ends: 2 + 2 * 0.5 makes the 3 that Step passes.
    btCapsuleShapeZ capsule(0.5f, 2);
    // Sized once, because the world keeps pointers into it, and declared before the world so as to
    // outlive it.
    std::vector<btCollisionObject> boxes(kCrates + 1);
    btRigidBody runner(1, nullptr, &capsule, {1, 1, 1});

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setForceUpdateAllAabbs(false);
    world.setGravity({0, 0, 0});
    for (int i = 0; i <= kCrates; ++i) {
        boxes[i].setCollisionShape(i < kCrates ? &crate : &floor);
        boxes[i].getWorldTransform().setOrigin(ToBullet(i < kCrates ? CratePosition(i) : kFloorCenter));
        // With forced updates off, a step passes over the bounds of sleeping objects, so the 401
        // boxes are not refreshed each time.
        boxes[i].setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&boxes[i]);
    }
    runner.setLinearVelocity(ToBullet(kVelocity));
    world.addRigidBody(&runner);

    for (auto _ : state) {
        btVector3& position = runner.getWorldTransform().getOrigin();
        if (position.z() > kLapLength) position.setZero();
        for (int ray = 0; ray < kRays; ++ray) {
            const btVector3 end = position + ToBullet(RayDirection(ray) * kRayLength);
            btCollisionWorld::ClosestRayResultCallback result(position, end);
            // The rays start inside the capsule. Bullet puts added collision objects in the static
            // group by default, so this mask finds the boxes and leaves the runner out.
            result.m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
            world.rayTest(position, end, result);
            benchmark::DoNotOptimize(result.m_closestHitFraction);
        }
        // With 0 substeps Bullet advances once by exactly the time given, so no half step is
        // needed beforehand here.
        world.stepSimulation(Time::kStep, 0);
    }
}

BENCHMARK(Step)->Repetitions(5)->MinTime(0.2);
BENCHMARK(BareStep)->Repetitions(5)->MinTime(0.2);
WB_AT_MOST(1.5, Step, BareStep);

}  // namespace
}  // namespace wb::physics
