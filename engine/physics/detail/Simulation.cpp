/*
 * Runs the physics of a step and decides which colliders may affect each other. Three loop phases
 * drive it: one settles objects on their simulated poses, one steps Bullet and gathers touches,
 * and one blends poses for drawing. Solid contacts come from Bullet through `Review`, while
 * triggers are found by searching the index in `FindOverlaps`; both feed `mTouches`, which reports
 * once at the end. Collider changes wait in `mStale` until `Flush`, which must run before anything
 * relies on their boxes.
 */
#include "engine/physics/detail/Simulation.h"

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Link.h"
#include "engine/physics/detail/Mover.h"
#include "engine/physics/detail/Volume.h"
#include "engine/physics/detail/Witness.h"

namespace wb::physics::detail {
namespace {

// Bullet's default reserves room for 4096 of each, several megabytes; past this it allocates as it goes.
constexpr int kPooledContacts = 256;

// What Bullet's world is made of, and must outlive it.
struct WorldParts {
    static btDefaultCollisionConstructionInfo Sizes() {
        btDefaultCollisionConstructionInfo sizes;
        sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
        sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
        return sizes;
    }

    btDefaultCollisionConfiguration configuration{Sizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

// A rigid body's user pointer is a `Mover`, and the child index picks its solid; a plain collision
// object points straight at its `Volume`, and the index is ignored.
const Volume& VolumeAt(const btCollisionObject& object, int child) {
    if (!btRigidBody::upcast(&object)) return *static_cast<const Volume*>(object.getUserPointer());
    return *static_cast<const Mover*>(object.getUserPointer())->Solids().at(child);
}

// A shape that meets the joint between two triangles is pushed away from that edge, which would stop a slide.
void PushAlongFace(btManifoldPoint& point, const Volume& first, const Volume& second) {
    btVector3 normal = first.IsSheet() ? first.FaceNormal(point.m_index0) : second.FaceNormal(point.m_index1);
    const btVector3 towardFirst = first.IsSheet() ? point.m_positionWorldOnA - second.Transform().getOrigin()
                                                  : first.Transform().getOrigin() - point.m_positionWorldOnB;
    // Bullet's normal points from the second body to the first. A sheet's face may look either
    // way, so it is flipped to agree.
    if (normal.dot(towardFirst) < 0) normal = -normal;
    point.m_normalWorldOnB = normal;
    // The depth must be measured along the new normal. An offset of (0.3, -0.04, 0) between the
    // points with a normal of (0, 1, 0) gives -0.04, a penetration of 4 cm, and the sideways part
    // drops out.
    point.setDistance((point.m_positionWorldOnA - point.m_positionWorldOnB).dot(normal));
}

// Whether `moving`, which is clear of `other` now, went right through it in its last step.
bool IsCrossed(const Volume& other, const Volume& moving, const btVector3& travel) {
    const btTransform start(moving.Transform().getBasis(), moving.Transform().getOrigin() - travel);
    // The gap test demands a clear start, so a shape that began inside and merely left doesn't
    // count as having crossed.
    return other.GapTo(moving.Convex(), start) > 0 && other.HitBySweep(moving.Convex(), start, travel);
}

}  // namespace

// `WorldParts` is the first base, so its members are built before the Bullet world that takes
// their addresses and destroyed after it.
class Simulation::Dynamics final : private WorldParts, public btDiscreteDynamicsWorld {
public:
    explicit Dynamics(Simulation& simulation)
        : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), mSimulation(simulation) {}

    // Goes past `stepSimulation`, which would keep its own clock and divide the time itself; the
    // caller has already chosen the substeps.
    void Advance(float seconds) { internalSingleStepSimulation(seconds); }

private:
    // Scenery reports its own moves.
    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
        }
    }

    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        // Runs in each substep, after contacts are found and before Bullet solves them, so cleared
        // or altered contacts take effect at once.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            mSimulation.Review(*dispatcher.getManifoldByIndexInternal(i));
        }
    }

    Simulation& mSimulation;
};

Simulation::Simulation() : mDynamics(std::make_unique<Dynamics>(*this)) {
    Loop& loop = Loop::Current();
    loop.On(Phase::BeforeStep).Add(this, &Simulation::BeginStep);
    loop.On(Phase::Simulate).Add(this, &Simulation::Step);
    loop.On(Phase::AfterSteps).Add(this, &Simulation::Interpolate);
}

Simulation::~Simulation() = default;

Simulation& Simulation::Current() {
    static RunLocal<Simulation> sSimulation;
    return *sSimulation;
}

btDiscreteDynamicsWorld& Simulation::World() {
    return *mDynamics;
}

void Simulation::Add(Mover& mover) {
    mMoverOn[&mover.OwnerObject()] = &mover;
    mMovers.push_back(&mover);
    // Sorted again at each addition; movers of equal depth keep the order in which they were
    // added.
    std::ranges::stable_sort(mMovers, {}, [](const Mover* each) { return DepthOf(each->OwnerObject()); });
}

void Simulation::Remove(Mover& mover) {
    // Links let go first, while the body they refer to still exists.
    for (Link* link : mLinks) {
        if (link->Holds(mover)) link->Release();
    }
    mMoverOn.erase(&mover.OwnerObject());
    std::erase(mMovers, &mover);
}

Mover* Simulation::MoverAbove(const Object& object) const {
    const auto found = mMoverOn.find(&object);
    if (found != mMoverOn.end()) return found->second;
    return object.Parent() ? MoverAbove(*object.Parent()) : nullptr;
}

void Simulation::WakeAround(const btDbvtVolume& box) {
    for (Mover* mover : mMovers) mover->WakeIfNear(box);
}

void Simulation::Flush() {
    // `Refresh` must not mark a volume stale, as that would change the list during the walk.
    for (Volume* volume : mStale) volume->Refresh();
    mStale.clear();
}

void Simulation::SetLayersCollide(int layer, int otherLayer, bool collide) {
    // Writes both rows so that `CanMeet` can look at one. Parting layers 2 and 5 puts `MaskOf(5)`
    // in row 2 and `MaskOf(2)` in row 5. A layer outside the array throws.
    for (const auto& [row, column] : {std::pair{layer, otherLayer}, std::pair{otherLayer, layer}}) {
        LayerMask& ignored = mIgnoredLayers.at(row);
        ignored = collide ? ignored & ~MaskOf(column) : ignored | MaskOf(column);
    }
}

bool Simulation::CanMeet(const Volume& one, const Volume& other) const {
    // Colliders of one body never meet, and neither do two without a body, since both movers are
    // then null.
    return one.AttachedMover() != other.AttachedMover() && !(mIgnoredLayers[one.Layer()] & MaskOf(other.Layer())) &&
           !one.Ignores(other);
}

void Simulation::BeginStep() {
    // All script writes are taken before any object is placed: showing an ancestor drags its
    // children, and their new poses would then pass for script writes.
    for (Mover* mover : mMovers) mover->AdoptObjectPose(Mover::Arrival::Jump);
    for (Mover* mover : mMovers) {
        mover->BeginStep();
        mover->Show(1);
    }
}

void Simulation::Step() {
    for (Mover* mover : mMovers) mover->AdoptObjectPose(Mover::Arrival::Glide);
    // Attaches and reshapes volumes before `Prepare` reads them.
    Flush();
    mIndex.optimizeIncremental(1);

    int substeps = 1;
    for (Mover* mover : mMovers) {
        mover->Prepare();
        // The most demanding body decides for all. If three need 1, 4 and 2, the world advances
        // four times by a quarter of the step.
        substeps = std::max(substeps, mover->SubstepsNeeded());
    }
    // Follows the movers, whose shapes, masses and poses are by now up to date.
    for (Link* link : mLinks) link->Prepare();
    for (int i = 0; i < substeps; ++i) mDynamics->Advance(Time::kStep / static_cast<float>(substeps));
    for (Mover* mover : mMovers) {
        mover->ReadBack();
        mover->Show(1);
    }

    // Volumes marked stale while objects were placed get their new boxes before overlaps are
    // sought.
    Flush();
    for (const Mover* mover : mMovers) {
        for (const Volume* volume : mover->Volumes()) FindOverlaps(*volume, mover->Travel());
    }
    // Comes after all searching, because listeners may change the world.
    mTouches.Report();
    if (mWitness) mWitness->Stepped(substeps);
}

void Simulation::Interpolate() {
    for (Mover* mover : mMovers) mover->AdoptObjectPose(Mover::Arrival::Jump);
    for (Mover* mover : mMovers) mover->Show(Time::StepFraction());
}

// Filtering here rather than in the broad phase is what lets layers and ignored pairs change at any time.
void Simulation::Review(btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    // The first contact names the colliders for the entire manifold. It is a reference, so `Note`
    // below receives the normal as `PushAlongFace` left it.
    const btManifoldPoint& firstPoint = manifold.getContactPoint(0);
    const Volume& first = VolumeAt(*manifold.getBody0(), firstPoint.m_index0);
    const Volume& second = VolumeAt(*manifold.getBody1(), firstPoint.m_index1);
    if (!CanMeet(first, second)) return manifold.clearManifold();

    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        // The more slippery side wins: 0.2 against 0.6 gives 0.2.
        point.m_combinedFriction = std::min(first.Owner().Friction(), second.Owner().Friction());
        if (first.IsSheet() || second.IsSheet()) PushAlongFace(point, first, second);
    }
    mTouches.Note(first, second, FromBullet(firstPoint.m_positionWorldOnB), FromBullet(firstPoint.m_normalWorldOnB));
}

void Simulation::FindOverlaps(const Volume& volume, const btVector3& travel) {
    if (mWitness) mWitness->Checked(volume, travel);
    // Stretched back along the travel, so it covers the way from the start of the step to the
    // present place.
    const btDbvtVolume reach = Swept(volume.Box(), -travel);
    ForEachIn(reach, [&](const Volume& other) {
        if (!(volume.IsTrigger() || other.IsTrigger()) || other.IsSheet()) return;
        // The index keeps roomier boxes, so the exact one is tested before the costly shape tests.
        if (!CanMeet(volume, other) || !Intersect(reach, other.Box())) return;
        if (mWitness) mWitness->Paired();
        const float gap = other.GapTo(volume.Convex(), volume.Transform());
        // Something just passed through can't be farther off than the distance travelled: after a
        // travel of 0.5 m, a gap of 0.6 m rules it out.
        if (gap > travel.length()) return;
        if (gap == 0 || IsCrossed(other, volume, travel)) mTouches.Note(volume, other);
    });
}

}  // namespace wb::physics::detail
