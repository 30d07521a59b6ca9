/*
 * Times a second of the race and, beside it, the same physics work replayed in plain Bullet.
 * BareRace copies the race's colliders and bodies, a Recorder then notes what the physics does
 * step by step, and the copy takes that Recording and runs it again repeatedly. Copies and
 * originals are matched by volume id and by mover address, and a Bullet object leads back to its
 * copy through its user index. The order matters: copy, record, detach the recorder, hand over the
 * recording, and replay before the race moves on, since the copies share its shapes.
 */
#include <array>
#include <deque>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "bench/game/race/support/EndlessRun.h"
#include "bench/support/Bench.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Mover.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Volume.h"
#include "engine/physics/detail/Witness.h"

namespace wb::bench {
namespace {

constexpr int kStepsInASecond = 50;
constexpr double kWarmUpSeconds = 120;
constexpr double kLongRunSeconds = 1800;
const ui::WindowOptions kHeadless{.headless = true};

// Counts whole subtrees: a root with two childless children gives 1 + 2 = 3.
int CountObjects(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects) count += 1 + CountObjects(object->Children());
    return count;
}

// The baselines are taken after the warm-up, so that only growth during the measured part shows.
// The "30 minutes" in the label holds for the registered 1680 iterations, which with the 120
// seconds of warm-up make 1800.
void RaceSecond(benchmark::State& state) {
    EndlessRun run(kHeadless);
    run.RunFor(kWarmUpSeconds);
    const int objects = CountObjects(Object::TopLevel());
    const double megabytes = ResidentMegabytes();
    for (auto _ : state) run.Frames(kStepsInASecond);
    Report("objects created after the warm-up", CountObjects(Object::TopLevel()) - objects, 0);
    Report("memory after 30 minutes over that after 2", ResidentMegabytes() / megabytes, 1.05);
}

/// What the race's physics did in each step of a second, to be done again in Bullet alone.
struct Recording {
    struct BodyState {
        // Serves as a key: the replay compares the address and does not follow it.
        const physics::detail::Mover* mover;
        btTransform pose;  // of the centre of mass, after the step
        btVector3 velocity, spin;
        bool isAwake;
    };
    struct Placed {
        std::uint64_t id;
        btTransform pose;
    };
    struct Checked {
        std::uint64_t id;
        btTransform pose;
        // Ends at the pose above, so the way began at the pose's origin minus this.
        btVector3 travel;
    };
    struct Ray {
        btVector3 from, to;
        physics::LayerMask layers;
    };
    struct Sweep {
        // The height is that between the centres of the caps, as Bullet's capsules take it: radius
        // 0.5 and height 2 stand 3 tall.
        float radius, height;
        btTransform from;
        btVector3 travel;
        physics::LayerMask layers;
    };
    struct Step {
        int substeps = 1;
        std::vector<BodyState> bodies;
        std::vector<Placed> placed;  // the last pose of each collider that caught up with its object
        std::vector<Checked> checks;
        std::vector<Ray> rays;
        std::vector<Sweep> sweeps;
        // Place takes out those that left before it puts in those that entered, so an id in both
        // lists ends up in the world.
        std::vector<std::uint64_t> entered, left;
        int refreshes = 0;  // each catching up, however often one collider does it
        int pairs = 0;
    };

    // Recorder::Now() takes the last element, so there has to be one before the first event
    // arrives.
    std::vector<Step> steps{1};  // the first is not done again: it holds where the bodies start
};

/// Counts of work in a step, on either side.
struct Census {
    // Sums over steps, in doubles so that Put divides without truncating: 90 pairs over 40 steps
    // come out as 2.25.
    double bodies = 0, awake = 0, moving = 0, checks = 0, pairs = 0, refreshes = 0, placed = 0, rays = 0, sweeps = 0,
           substeps = 0, steps = 0;

    void Add(const Census& other) {
        bodies += other.bodies, awake += other.awake, moving += other.moving, checks += other.checks,
            pairs += other.pairs;
        refreshes += other.refreshes, placed += other.placed, rays += other.rays, sweeps += other.sweeps;
        substeps += other.substeps, steps += other.steps;
    }

    // Needs at least one counted step, since each sum is divided by their number.
    void Put(benchmark::State& state, const std::string& side) const {
        const auto each = [&](const char* what, double count) { state.counters[side + what] = count / steps; };
        each(" bodies", bodies);
        each(" awake", awake);
        each(" moving", moving);
        each(" checked", checks);
        each(" pairs", pairs);
        each(" placed", placed);
        each(" rays", rays);
        each(" sweeps", sweeps);
        each(" substeps", substeps);
        // Count leaves refreshes at zero, so the bare side gets no such counter.
        if (refreshes > 0) each(" refreshes", refreshes);
    }
};

/// Takes down what the race's physics does while it is attached.
class Recorder final : public physics::detail::Witness {
public:
    explicit Recorder(Recording& recording) : mRecording(recording) {
        physics::detail::Simulation::Current().Watch(this);
    }
    // Passes null and not an earlier witness, so Recorders are not to be nested.
    ~Recorder() override { physics::detail::Simulation::Current().Watch(nullptr); }

private:
    // The step still open. Events gather in it until Stepped closes it.
    Recording::Step& Now() { return mRecording.steps.back(); }

    void Refreshed(const physics::detail::Volume& volume, bool isNew) override {
        ++Now().refreshes;
        if (isNew) Now().entered.push_back(volume.Id());
        auto& placed = Now().placed;
        // A collider refreshed again loses its earlier entry and goes to the back: 7, 9 becomes 9,
        // 7 when 7 is refreshed. The replay thus places it once, where it ended, while refreshes
        // counts both times.
        const auto same = std::ranges::find(placed, volume.Id(), &Recording::Placed::id);
        if (same != placed.end()) placed.erase(same);
        placed.push_back({volume.Id(), volume.Transform()});
    }
    void Checked(const physics::detail::Volume& volume, const btVector3& travel) override {
        Now().checks.push_back({volume.Id(), volume.Transform(), travel});
    }
    void Left(const physics::detail::Volume& volume) override { Now().left.push_back(volume.Id()); }
    void Paired() override { ++Now().pairs; }
    void Ray(const btVector3& from, const btVector3& to, physics::LayerMask layers) override {
        Now().rays.push_back({from, to, layers});
    }
    void Sweep(const btConvexShape& shape, const btTransform& from, const btVector3& travel,
               physics::LayerMask layers) override {
        // The cast is unchecked and relies on the race sweeping capsules. CastSweep builds them
        // again along Z.
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        Now().sweeps.push_back({capsule.getRadius(), 2 * capsule.getHalfHeight(), from, travel, layers});
    }
    // Closes the step with the state of the bodies after it. Those outside the race's Bullet world
    // are left out, which is how Place knows to take their copies out as well.
    void Stepped(int substeps) override {
        Now().substeps = substeps;
        for (const Object* root : Object::TopLevel()) {
            for (const auto* body : root->AllInChildren<physics::Body>()) {
                auto* mover = physics::detail::Mover::Of(*body);
                if (!mover || !mover->Rigid().isInWorld()) continue;
                const btRigidBody& rigid = mover->Rigid();
                Now().bodies.push_back({mover, rigid.getCenterOfMassTransform(), rigid.getLinearVelocity(),
                                        rigid.getAngularVelocity(), rigid.isActive()});
            }
        }
        // Opens the next step at once, so a recording ends in a step that has not run; Take drops
        // it.
        mRecording.steps.emplace_back();
    }

    Recording& mRecording;
};

/// Bullet alone with a copy of every collider that the race has, triggers included, doing what the race's physics
/// did in a recorded second: the same bodies moved the same way, each collider that moved placed again, the same
/// checks of the bodies' colliders against triggers, and the same rays and sweeps.
class BareRace {
public:
    /// With the colliders that the race has now.
    BareRace() {
        const auto& simulation = physics::detail::Simulation::Current();
        for (int layer = 0; layer < 32; ++layer) {
            for (int other = 0; other < 32; ++other) {
                if (simulation.IgnoresLayers(layer, other)) mIgnored[layer] |= physics::MaskOf(other);
            }
        }
        // Bullet then renews the boxes of active objects alone, so whatever Place moves by hand
        // needs updateSingleAabb.
        mWorld.setForceUpdateAllAabbs(false);
        // The recorded velocities are those after a step and already hold what gravity did; it
        // would otherwise be added twice.
        mWorld.setGravity({0, 0, 0});
        // Set before anything is added, because the broad phase already forms pairs as objects
        // come in.
        mBroadphase.getOverlappingPairCache()->setOverlapFilterCallback(&mLayerFilter);
        CopyAll();
        // Marks what was there before the recording. Parts that Take adds later keep false and
        // wait for their step.
        for (Part& part : mParts) part.isThereAtFirst = true;
    }

    /// To be done again. Of the colliders copied before it, those that went leave; those that came are added.
    void Take(Recording recording) {
        mRecording = std::move(recording);
        mRecording.steps.pop_back();  // begun after the last step
        for (Part& part : mParts) {
            const physics::Collider* collider = part.collider.Get();
            const auto* volume = collider ? physics::detail::Volume::Of(*collider) : nullptr;
            // A living collider with the same shape keeps its copy. One that went, or has another
            // shape by now, must lose it, because the copy points at the race's own shape.
            if (collider && (!volume || &volume->Shape() == part.shape)) continue;
            // Its shape may be gone.
            if (const auto* rigid = btRigidBody::upcast(part.object)) {
                BodyOf(*rigid).shape->removeChildShape(const_cast<btCollisionShape*>(part.shape));
            } else {
                // Has to come before the shape is set to null, since Show passes over a part
                // without one.
                Show(part, false);
            }
            // The part itself stays, as user indices and mPartOf refer to parts by place. Show and
            // Check skip it from now on.
            part.shape = nullptr;
        }
        // Ids and movers already known are passed over, so this adds just what came during the
        // second.
        CopyAll();
    }

    // Can be run again and again: the parts go back to how they stood at first, and Place sets the
    // bodies anew in each step. The census is optional so that timed runs do not pay for counting.
    void RunSecond(Census* census = nullptr) {
        for (Part& part : mParts) Show(part, part.isThereAtFirst);
        for (std::size_t step = 1; step < mRecording.steps.size(); ++step) {
            const Recording::Step& now = mRecording.steps[step];
            Place(mRecording.steps[step - 1], now);
            // With 0 as the most substeps, Bullet takes one step of exactly the time given instead
            // of cutting it into its own fixed ones. Two recorded substeps become two halves of
            // kStep; with none the loop and its division are not reached.
            for (int i = 0; i < now.substeps; ++i) mWorld.stepSimulation(Time::kStep / now.substeps, 0);
            int pairs = 0;
            for (const Recording::Checked& check : now.checks) pairs += Check(check);
            for (const Recording::Ray& ray : now.rays) CastRay(ray);
            for (const Recording::Sweep& sweep : now.sweeps) CastSweep(sweep);
            if (census) Count(now, pairs, *census);
        }
    }

    /// The race's own counts over the same steps.
    Census RaceCensus() const {
        Census census;
        census.refreshes = 0;
        for (std::size_t step = 1; step < mRecording.steps.size(); ++step) {
            const Recording::Step& now = mRecording.steps[step];
            const Recording::Step& before = mRecording.steps[step - 1];
            census.bodies += static_cast<double>(now.bodies.size());
            for (const auto& body : now.bodies) {
                census.awake += body.isAwake;
                const auto last = std::ranges::find(before.bodies, body.mover, &Recording::BodyState::mover);
                // An awake body that was not there a step ago counts as moving, as there is no
                // pose to compare.
                census.moving += body.isAwake && (last == before.bodies.end() || !(last->pose == body.pose));
            }
            census.checks += static_cast<double>(now.checks.size());
            census.pairs += now.pairs;
            census.refreshes += now.refreshes;
            census.placed += static_cast<double>(now.placed.size());
            census.rays += static_cast<double>(now.rays.size());
            census.sweeps += static_cast<double>(now.sweeps.size());
            census.substeps += now.substeps;
            ++census.steps;
        }
        return census;
    }

private:
    // What a copy stands for; each copy's user index is its part's.
    struct Part {
        Handle<physics::Collider> collider;
        const btCollisionShape* shape = nullptr;  // null once it may be gone
        btCollisionObject* object = nullptr;      // the body, for a solid of one
        // Kept for comparing. It is null for a collider without a body.
        const void* body = nullptr;               // the race's, whose colliders never meet each other
        // The pose of the solid within the body's compound; the body's pose times this gives its
        // place in the world.
        btTransform inBody = btTransform::getIdentity();
        int layer = 0;
        bool isTrigger = false;
        bool isSheet = false;
        bool isThereAtFirst = false;  // else it came during the second
        // Stays false for the solids of a body, whose presence BodyCopy::isInWorld tells.
        bool isInWorld = false;
    };
    struct BodyCopy {
        // The parameter is already moved from when the body is built, hence this->shape. That
        // member has to stay declared before rigid, as members are initialised in the order of
        // declaration. Without a motion state the body's own transform is the one that counts.
        BodyCopy(std::unique_ptr<btCompoundShape> shape, const btRigidBody& source, bool isDynamic)
            : shape(std::move(shape)),
              rigid(source.getMass(), nullptr, this->shape.get(), source.getLocalInertia()),
              isDynamic(isDynamic) {}

        std::unique_ptr<btCompoundShape> shape;
        btRigidBody rigid;
        // Places in mParts, not children of the compound.
        std::vector<int> solids;
        // Set by Place ahead of the step and compared by Count after it.
        btTransform before;  // for the census
        bool isDynamic;
        bool isInWorld = false;
    };

    // The first bit past Bullet's own filter groups, which end at 32.
    static constexpr int kSheetGroup = 64;

    void CopyAll() {
        for (const Object* root : Object::TopLevel()) {
            if (!root->IsActive()) continue;
            for (const auto* collider : root->AllInChildren<physics::Collider>()) Copy(*collider);
            // Bodies get a copy even if no solid collider led to one above.
            for (const auto* body : root->AllInChildren<physics::Body>()) {
                if (const auto* mover = physics::detail::Mover::Of(*body)) BodyFor(*mover);
            }
        }
    }

    // Makes one part per volume id. A solid of a body joins that body's copy; any other collider,
    // a body's trigger included, gets an object of its own, which follows the recorded poses.
    void Copy(const physics::Collider& collider) {
        const auto* volume = physics::detail::Volume::Of(collider);
        if (!volume || mPartOf.contains(volume->Id())) return;
        // The place the part is about to take, and the user index by which Check and LayerOf find
        // it again.
        const int index = static_cast<int>(mParts.size());
        Part& part = mParts.emplace_back();
        part.collider = const_cast<physics::Collider*>(&collider);
        part.shape = &volume->Shape();
        part.layer = volume->Layer();
        part.isTrigger = volume->IsTrigger();
        part.isSheet = volume->IsSheet();
        part.body = volume->AttachedMover();
        mPartOf[volume->Id()] = index;
        physics::detail::Mover* mover = volume->AttachedMover();
        if (mover && !part.isTrigger) return AddToBody(*mover, *volume, index);

        btCollisionObject& copy = mObjects.emplace_back();
        copy.setCollisionShape(const_cast<btCollisionShape*>(part.shape));
        copy.setWorldTransform(volume->Transform());
        copy.setUserIndex(index);
        // Contacts with it are found but give the solver nothing to push, and the bodies' recorded
        // velocities stand.
        copy.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Asleep, it is left out when Bullet renews boxes in each step; Place does that for those
        // that moved.
        copy.setActivationState(ISLAND_SLEEPING);
        part.object = &copy;
        part.isInWorld = false;
        Show(part, true);
    }

    // Finds the copy or makes it on first use. The pose is not copied here, since Place sets it
    // before the body enters the world.
    BodyCopy& BodyFor(const physics::detail::Mover& mover) {
        auto found = mBodyOf.find(&mover);
        if (found == mBodyOf.end()) {
            const btRigidBody& source = const_cast<physics::detail::Mover&>(mover).Rigid();
            // Its own, since the race's goes with the body when it leaves.
            const auto& compound = static_cast<const btCompoundShape&>(*source.getCollisionShape());
            // The compound is new but its children are the race's own shapes, which is why Take
            // removes those that may be gone.
            auto shape = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree*/ false);
            for (int child = 0; child < compound.getNumChildShapes(); ++child) {
                shape->addChildShape(compound.getChildTransform(child),
                                     const_cast<btCollisionShape*>(compound.getChildShape(child)));
            }
            BodyCopy& copy = mBodies.emplace_back(std::move(shape), source, mover.IsDynamic());
            copy.rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
            copy.rigid.setSleepingThresholds(source.getLinearSleepingThreshold(), source.getAngularSleepingThreshold());
            copy.rigid.setAngularFactor(source.getAngularFactor());
            // Has to be set before the body is added, as addRigidBody picks the filter group by
            // the static and kinematic flags.
            copy.rigid.setCollisionFlags(source.getCollisionFlags());
            // The size already includes this copy: the first gets -1, the second -2, and BodyOf
            // turns -2 into place 1. Being negative sets bodies apart from parts.
            copy.rigid.setUserIndex(-static_cast<int>(mBodies.size()));
            found = mBodyOf.emplace(&mover, &copy).first;
        }
        return *found->second;
    }

    void AddToBody(physics::detail::Mover& mover, const physics::detail::Volume& volume, int index) {
        BodyCopy& body = BodyFor(mover);
        Part& part = mParts[index];
        part.object = &body.rigid;
        const auto& solids = mover.Solids();
        // The place among the mover's solids is used as the child's index in the compound, so both
        // must be in the same order. A solid that is not found, or lies past the last child, is
        // not listed in the body.
        const auto child = std::ranges::find(solids, &volume);
        const btCompoundShape& compound = *body.shape;
        if (child == solids.end() || child - solids.begin() >= compound.getNumChildShapes()) return;
        part.inBody = compound.getChildTransform(static_cast<int>(child - solids.begin()));
        body.solids.push_back(index);
    }

    // Bodies carry their solids in and out; any other collider comes and goes by itself.
    void Show(Part& part, bool isThere) {
        // Asking for the state a part is already in does nothing, so it is not added to or removed
        // from the world twice.
        if (!part.shape || !part.object || btRigidBody::upcast(part.object) || part.isInWorld == isThere) return;
        part.isInWorld = isThere;
        if (!isThere) return mWorld.removeCollisionObject(part.object);
        // Triggers are found by rays and checks, and never paired by the broad phase.
        if (part.isTrigger) return mWorld.addCollisionObject(part.object, btBroadphaseProxy::SensorTrigger, 0);
        const int group = part.isSheet ? kSheetGroup : btBroadphaseProxy::StaticFilter;
        // Leaves out the static group, so resting colliders are not paired with one another.
        mWorld.addCollisionObject(part.object, group, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }

    void Show(const std::vector<std::uint64_t>& ids, bool isThere) {
        for (const std::uint64_t id : ids) {
            const auto found = mPartOf.find(id);
            // A collider that came and went within the second was there for neither copying, so
            // its id may be unknown.
            if (found != mPartOf.end()) Show(mParts[found->second], isThere);
        }
    }

    // Bodies go where the race had them, and every collider that moved goes where it went.
    void Place(const Recording::Step& before, const Recording::Step& now) {
        Show(now.left, false);
        Show(now.entered, true);
        for (auto& [mover, body] : mBodyOf) {
            const auto state = std::ranges::find(now.bodies, mover, &Recording::BodyState::mover);
            if (state == now.bodies.end()) {
                // The exchange returns the old flag while clearing it, so a body is removed once
                // and not again in later steps.
                if (std::exchange(body->isInWorld, false)) mWorld.removeRigidBody(&body->rigid);
                continue;
            }
            const auto start = std::ranges::find(before.bodies, mover, &Recording::BodyState::mover);
            btRigidBody& rigid = body->rigid;
            body->before = rigid.getWorldTransform();
            const bool wasInWorld = std::exchange(body->isInWorld, true);
            if (body->isDynamic) {
                // A dynamic body starts where the last step left it and gets the velocity it had
                // after this one, so that Bullet itself does the moving: from 3, at a speed of 10,
                // a step of 0.1 leads to 4. Starting anew from the record in each step keeps small
                // differences from adding up.
                if (start != before.bodies.end()) rigid.setCenterOfMassTransform(start->pose);
                rigid.setLinearVelocity(state->velocity);
                rigid.setAngularVelocity(state->spin);
            } else if (!wasInWorld || !(rigid.getWorldTransform() == state->pose)) {
                // Any other body is put straight where it ended. One not yet in the world has no
                // broad phase proxy to update, and gets its box when it is added.
                rigid.setCenterOfMassTransform(state->pose);
                if (wasInWorld) mWorld.updateSingleAabb(&rigid);
            }
            // Comes after the pose, from which the box is made, and before the waking below, since
            // addRigidBody puts static bodies to sleep.
            if (!wasInWorld) mWorld.addRigidBody(&rigid);
            if (state->isAwake) {
                rigid.activate(/*forceActivation*/ true);
            } else if (rigid.isActive()) {
                // Forced, because setActivationState leaves a body alone whose deactivation is
                // disabled.
                rigid.forceActivationState(ISLAND_SLEEPING);
            }
        }
        for (const Recording::Placed& placed : now.placed) {
            const auto part = mPartOf.find(placed.id);
            if (part == mPartOf.end()) continue;
            btCollisionObject* object = mParts[part->second].object;
            if (!mParts[part->second].isInWorld || btRigidBody::upcast(object))
                continue;  // a body's solid, which moves with it
            object->setWorldTransform(placed.pose);
            mWorld.updateSingleAabb(object);
        }
    }

    // As the race does: what the collider met on its way, where one of the two is a trigger, by the gap between
    // them and, where that is no more than the way, a sweep.
    int Check(const Recording::Checked& check) {
        const auto found = mPartOf.find(check.id);
        if (found == mPartOf.end()) return 0;
        const Part& part = mParts[found->second];
        if (!part.shape) return 0;
        btVector3 min, max;
        part.shape->getAabb(check.pose, min, max);
        btDbvtVolume reach = btDbvtVolume::FromMM(min, max);
        // Stretches the box back along the way, on that side alone: from 4 to 5 after a travel of
        // +3 it reaches from 1 to 5.
        reach.SignedExpand(-check.travel);
        const auto& shape = static_cast<const btConvexShape&>(*part.shape);
        int pairs = 0;
        const auto meet = [&](const Part& other, const btTransform& where) {
            // Two colliders without a body both hold null and are passed over here too, and so is
            // the part itself. Sheets drop out before the cast to a convex shape below.
            if (!other.shape || !(part.isTrigger || other.isTrigger) || other.isSheet || other.body == part.body)
                return;
            if (mIgnored[part.layer] & physics::MaskOf(other.layer)) return;
            btVector3 otherMin, otherMax;
            other.shape->getAabb(where, otherMin, otherMax);
            // Tested again with the exact box, since those in the broad phase's tree may be wider.
            // What passes counts as a pair, whether or not a sweep follows.
            if (!Intersect(reach, btDbvtVolume::FromMM(otherMin, otherMax))) return;
            ++pairs;
            const auto& otherShape = static_cast<const btConvexShape&>(*other.shape);
            const float gap = Gap(otherShape, where, shape, check.pose);
            // Touching at the end needs no sweep. Nor does a gap longer than the way: after a
            // travel of 0.3 that ends 0.5 off, the two were at least 0.2 apart throughout.
            if (gap == 0 || gap > check.travel.length()) return;
            const btTransform from(check.pose.getBasis(), check.pose.getOrigin() - check.travel);
            // Already touching at the start, so the way holds no first contact to look for.
            if (Gap(otherShape, where, shape, from) == 0) return;
            btCollisionWorld::ClosestConvexResultCallback sweep(from.getOrigin(), check.pose.getOrigin());
            // Stands in for the one shape met, since a body's own object would bring its whole
            // compound. The result of the sweep is dropped; doing it is what counts.
            btCollisionObject target;
            target.setCollisionShape(const_cast<btCollisionShape*>(other.shape));
            target.setWorldTransform(where);
            btCollisionWorld::objectQuerySingle(&shape, from, check.pose, &target, other.shape, where, sweep, 0);
        };
        ForEachProxy(reach, [&](btCollisionObject& object) {
            if (object.getUserIndex() >= 0) return meet(mParts[object.getUserIndex()], object.getWorldTransform());
            // A body has one proxy for all its solids, so each is met by itself at its own pose: a
            // solid 2 along in a body at 10 is met at 12.
            for (int solid : BodyOf(object).solids) {
                meet(mParts[solid], object.getWorldTransform() * mParts[solid].inBody);
            }
        });
        return pairs;
    }

    template <class Visit>
    void ForEachProxy(const btDbvtVolume& box, const Visit& visit) {
        struct Tester final : btBroadphaseAabbCallback {
            explicit Tester(const Visit& visit) : visit(visit) {}
            bool process(const btBroadphaseProxy* proxy) override {
                visit(*static_cast<btCollisionObject*>(proxy->m_clientObject));
                return true;
            }
            const Visit& visit;
        } tester(visit);
        mBroadphase.aabbTest(box.Mins(), box.Maxs(), tester);
    }

    // The solver measures between the shapes without their margins, which are taken off
    // afterwards: 0.10 apart with margins of 0.04 each leaves 0.02. Overlap, where Distance
    // returns false, and anything within the margins give 0.
    static float Gap(const btConvexShape& one, const btTransform& onePose, const btConvexShape& other,
                     const btTransform& otherPose) {
        btGjkEpaSolver2::sResults results;
        const btVector3 guess = otherPose.getOrigin() - onePose.getOrigin();
        if (!btGjkEpaSolver2::Distance(&one, onePose, &other, otherPose, guess, results)) return 0;
        return std::max(results.distance - one.getMargin() - other.getMargin(), 0.0f);
    }

    // A body's copy has the user index -1 - its place.
    const BodyCopy& BodyOf(const btCollisionObject& object) const { return mBodies[-1 - object.getUserIndex()]; }
    BodyCopy& BodyOf(const btCollisionObject& object) { return mBodies[-1 - object.getUserIndex()]; }

    int LayerOf(const btCollisionObject& object) const {
        if (object.getUserIndex() >= 0) return mParts[object.getUserIndex()].layer;
        const BodyCopy& body = BodyOf(object);
        // A body answers with the layer of its first solid, or 0 if it has none.
        return body.solids.empty() ? 0 : mParts[body.solids.front()].layer;
    }

    // Replaces Bullet's test of groups and masks by the race's layers. Without that, rays and
    // sweeps would miss the triggers, which are in the world with a mask of 0.
    template <class Callback>
    struct OnLayers final : Callback {
        template <class... Args>
        OnLayers(const BareRace& bare, physics::LayerMask layers, Args&&... args)
            : Callback(std::forward<Args>(args)...), bare(bare), layers(layers) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return layers & physics::MaskOf(bare.LayerOf(*static_cast<btCollisionObject*>(proxy->m_clientObject)));
        }
        const BareRace& bare;
        physics::LayerMask layers;
    };

    void CastRay(const Recording::Ray& ray) {
        OnLayers<btCollisionWorld::ClosestRayResultCallback> result(*this, ray.layers, ray.from, ray.to);
        mWorld.rayTest(ray.from, ray.to, result);
    }

    void CastSweep(const Recording::Sweep& sweep) {
        const btCapsuleShapeZ capsule(sweep.radius, sweep.height);
        // Keeps the rotation of the start, so the capsule is moved without turning.
        const btTransform to(sweep.from.getBasis(), sweep.from.getOrigin() + sweep.travel);
        OnLayers<btCollisionWorld::ClosestConvexResultCallback> result(*this, sweep.layers, sweep.from.getOrigin(),
                                                                       to.getOrigin());
        mWorld.convexSweepTest(&capsule, sweep.from, to, result);
    }

    // To be called after the step, while each body's earlier pose is still that from Place. The
    // pairs are the replay's own; the checks, rays and sweeps are as recorded, since each of them
    // is done again.
    void Count(const Recording::Step& now, int pairs, Census& census) const {
        for (const BodyCopy& body : mBodies) {
            if (!body.isInWorld) continue;
            ++census.bodies;
            census.awake += body.rigid.isActive();
            census.moving += body.rigid.isActive() && !(body.before == body.rigid.getWorldTransform());
        }
        census.checks += static_cast<double>(now.checks.size());
        census.pairs += pairs;
        census.placed += static_cast<double>(now.placed.size());
        census.rays += static_cast<double>(now.rays.size());
        census.sweeps += static_cast<double>(now.sweeps.size());
        census.substeps += now.substeps;
        ++census.steps;
    }

    Recording mRecording;
    // Deques here and below, because growing at the end leaves the elements where they are: Bullet
    // and mBodyOf hold pointers to them.
    std::deque<Part> mParts;
    std::unordered_map<std::uint64_t, int> mPartOf;
    std::deque<btCollisionObject> mObjects;
    std::deque<BodyCopy> mBodies;
    std::unordered_map<const physics::detail::Mover*, BodyCopy*> mBodyOf;
    std::array<physics::LayerMask, 32> mIgnored{};
    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    // Declared after the objects, bodies and parts it uses, so that it is destroyed before them;
    // its destructor still touches each object left in it.
    btDiscreteDynamicsWorld mWorld{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};

    // Bodies on layers that the race keeps apart are never paired.
    struct LayerFilter final : btOverlapFilterCallback {
        explicit LayerFilter(const BareRace& bare) : bare(bare) {}
        bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override {
            // A filter callback takes the place of Bullet's own test, so groups and masks have to
            // be compared here as well. Both sides must agree, which is how a mask of 0 keeps
            // triggers out.
            if (!(one->m_collisionFilterGroup & other->m_collisionFilterMask) ||
                !(other->m_collisionFilterGroup & one->m_collisionFilterMask)) {
                return false;
            }
            const int layer = bare.LayerOf(*static_cast<btCollisionObject*>(one->m_clientObject));
            return !(bare.mIgnored[layer] &
                     physics::MaskOf(bare.LayerOf(*static_cast<btCollisionObject*>(other->m_clientObject))));
        }
        const BareRace& bare;
    } mLayerFilter{*this};
};

void BareSecond(benchmark::State& state) {
    constexpr int kSecondsInOnePlace = 20;
    EndlessRun run(kHeadless);
    run.RunFor(kWarmUpSeconds);
    Census race, bare;
    // Each pass counts as 20 iterations, so the 1000 registered below visit 50 places in the race,
    // each replayed 20 times under the clock.
    while (state.KeepRunningBatch(kSecondsInOnePlace)) {
        state.PauseTiming();
        run.RunFor(2);
        Recording recording;
        {
            // Made before recording, to hold the colliders as they are when the second starts.
            BareRace copy;
            {
                Recorder recorder(recording);
                // One frame more than is replayed: its step gives the poses from which the others
                // start.
                run.Frames(kStepsInASecond + 1);
            }
            // The recorder is gone by now, so nothing writes to the recording being moved. From
            // here until the copy is destroyed the race must not run, as it could free shapes that
            // the copy uses.
            copy.Take(std::move(recording));
            state.ResumeTiming();
            for (int second = 0; second < kSecondsInOnePlace; ++second) copy.RunSecond();
            state.PauseTiming();
            race.Add(copy.RaceCensus());
            Census replayed;
            // Once more off the clock, this time counting.
            copy.RunSecond(&replayed);
            bare.Add(replayed);
        }
        state.ResumeTiming();
    }
    race.Put(state, "race");
    bare.Put(state, "bare");
}

BENCHMARK(RaceSecond)->Iterations(kLongRunSeconds - kWarmUpSeconds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSecond)->Iterations(1000)->Unit(benchmark::kMicrosecond);
WB_AT_MOST(3, RaceSecond, BareSecond);

}  // namespace
}  // namespace wb::bench
