#include <deque>

#include "bench/game/race/support/EndlessRun.h"
#include "bench/support/Bench.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Volume.h"
#include "game/race/jetski/JetSki.h"

namespace wb::bench {
namespace {

using physics::detail::ToBullet;

constexpr int kStepsInASecond = 50;
constexpr double kWarmUpSeconds = 120;
constexpr double kLongRunSeconds = 1800;
const ui::WindowOptions kHeadless{.headless = true};

int CountObjects(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects) count += 1 + CountObjects(object->Children());
    return count;
}

void RaceSecond(benchmark::State& state) {
    EndlessRun run(kHeadless);
    run.RunFor(kWarmUpSeconds);
    const int objects = CountObjects(Object::TopLevel());
    const double megabytes = ResidentMegabytes();
    for (auto _ : state) run.Frames(kStepsInASecond);
    Report("objects created after the warm-up", CountObjects(Object::TopLevel()) - objects, 0);
    Report("memory after 30 minutes over that after 2", ResidentMegabytes() / megabytes, 1.05);
}

/// Bullet alone with the colliders that the race has at this moment, triggers included, and a hull that runs the next
/// second's way again and again.
class BareRace {
public:
    BareRace() {
        mWorld.setForceUpdateAllAabbs(false);
        mWorld.setGravity({0, 0, 0});
        const game::JetSki& jetski = *game::JetSki::instance();
        for (const Object* root : Object::TopLevel()) {
            if (root == &jetski.Trans() || !root->IsActive()) continue;
            for (const auto* collider : root->AllInChildren<physics::Collider>()) Copy(*collider);
        }
        mStart = ToBullet(physics::detail::Pose{jetski.Trans().Position(), jetski.Trans().Rotation()});
        mVelocity = ToBullet(jetski.Rigidbody().Velocity());
        mWorld.addRigidBody(&mHull);
    }

    void RunSecond() {
        mHull.setCenterOfMassTransform(mStart);
        for (int step = 0; step < kStepsInASecond; ++step) {
            mHull.setLinearVelocity(mVelocity);
            mWorld.stepSimulation(Time::kStep, 0);
            Probe();
        }
    }

private:
    void Copy(const physics::Collider& collider) {
        const auto* volume = physics::detail::Volume::Of(collider);
        if (!volume) return;
        btCollisionObject& copy = mColliders.emplace_back();
        copy.setCollisionShape(&volume->Shape());
        copy.setWorldTransform(volume->Transform());
        copy.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        copy.setActivationState(ISLAND_SLEEPING);
        mWorld.addCollisionObject(&copy);
    }

    // Two for the buoyancy, two for the walls, one each for the police, the head-on probe and the camera; and the
    // sweep for heavy obstacles.
    void Probe() {
        static const std::pair<btVector3, btVector3> kRays[] = {
            {{0, 1, 1.5}, {0, -99, 1.5}}, {{0, 1, -1.5}, {0, -99, -1.5}}, {{0, 0, 0}, {-1, 0, 0}},
            {{0, 0, 0}, {1, 0, 0}},       {{0, 0, 0}, {0, -100, 0}},      {{0, 0, 0}, {0, 0, 2.1}},
            {{0, 2, 0}, {0, 2.6, -7}}};
        const btTransform& hull = mHull.getWorldTransform();
        for (const auto& [from, to] : kRays) {
            btCollisionWorld::ClosestRayResultCallback ray(hull(from), hull(to));
            ray.m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
            mWorld.rayTest(hull(from), hull(to), ray);
        }
        const btTransform ahead(hull.getBasis(), hull({0, 0, 1.1}));
        btCollisionWorld::ClosestConvexResultCallback sweep(hull.getOrigin(), ahead.getOrigin());
        sweep.m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
        mWorld.convexSweepTest(&mProbeShape, hull, ahead, sweep);
    }

    btCapsuleShapeZ mHullShape{0.55, 1.9};
    btCapsuleShapeZ mProbeShape{1.1, 2.2};
    btRigidBody mHull{3000, nullptr, &mHullShape, {3000, 3000, 3000}};
    std::deque<btCollisionObject> mColliders;
    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    btDiscreteDynamicsWorld mWorld{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};
    btTransform mStart;
    btVector3 mVelocity;
};

void BareSecond(benchmark::State& state) {
    constexpr int kSecondsInOnePlace = 20;
    EndlessRun run(kHeadless);
    run.RunFor(kWarmUpSeconds);
    while (state.KeepRunningBatch(kSecondsInOnePlace)) {
        state.PauseTiming();
        run.RunFor(3);
        {
            BareRace bare;
            state.ResumeTiming();
            for (int second = 0; second < kSecondsInOnePlace; ++second) bare.RunSecond();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

BENCHMARK(RaceSecond)->Iterations(kLongRunSeconds - kWarmUpSeconds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSecond)->Iterations(1000)->Unit(benchmark::kMicrosecond);
WB_AT_MOST(3, RaceSecond, BareSecond);

}  // namespace
}  // namespace wb::bench
