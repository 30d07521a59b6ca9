/*
 * Answers casts by collecting candidates from the simulation in a box around the whole path,
 * testing them exactly and keeping the nearest. Each cast flushes the simulation first, so that it
 * sees pending changes. Hits carry their distance as a fraction of the path until Along turns it
 * into metres at the end.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Volume.h"
#include "engine/physics/detail/Witness.h"

namespace wb::physics {
namespace {

using detail::Simulation;
using detail::ToBullet;
using detail::Volume;

// Keeps the nearest of the hits offered to it; of two equally near, the older collider's.
class NearestHit {
public:
    void Offer(const Volume& volume, const std::optional<Hit>& hit) {
        if (!hit || (mHit && std::pair(mHit->distance, mId) < std::pair(hit->distance, volume.Id()))) return;
        mHit = hit;
        mId = volume.Id();
    }

    std::optional<Hit> Along(float length) {
        // Scales the stored hit in place, so call it once, after the last offer: a fraction of
        // 0.25 on a 20 m cast becomes 5 m.
        if (mHit) mHit->distance *= length;
        return mHit;
    }

private:
    std::optional<Hit> mHit;
    std::uint64_t mId = 0;
};

Simulation& UpToDateSimulation() {
    Simulation& simulation = Simulation::Current();
    simulation.Flush();
    return simulation;
}

}  // namespace

std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    // A negative length counts as 0 and one of 50000 as kUnlimited. With no length or no direction
    // both ends coincide, and CastLine finds nothing.
    return CastLine(origin, origin + Normalized(direction) * std::clamp(length, 0.0f, kUnlimited), layers);
}

std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask layers) {
    if (from == to) return std::nullopt;
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(to);
    NearestHit nearest;
    const btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(glm::min(from, to)), ToBullet(glm::max(from, to)));
    Simulation& simulation = UpToDateSimulation();
    if (detail::Witness* witness = simulation.Watcher()) witness->Ray(start, end, layers);
    simulation.ForEachIn(box, [&](const Volume& volume) {
        if (layers & MaskOf(volume.Layer())) nearest.Offer(volume, volume.HitByRay(start, end));
    });
    return nearest.Along(glm::distance(from, to));
}

std::optional<Hit> CastCapsule(Vec3 a, Vec3 b, float radius, Vec3 direction, float length, LayerMask layers) {
    // Bullet's height is the distance between the centres of the round ends: 1 m between the
    // points and a radius of 0.5 make a capsule 2 m long.
    const btCapsuleShapeZ capsule(radius, glm::distance(a, b));
    const Vec3 middle = (a + b) * 0.5f;
    const btTransform start = ToBullet(detail::Pose{middle, FromToRotation(kForward, b - a)});
    const btVector3 travel = ToBullet(Normalized(direction) * std::clamp(length, 0.0f, kUnlimited));
    btDbvtVolume box;
    capsule.getAabb(start, box.tMins(), box.tMaxs());

    NearestHit nearest;
    Simulation& simulation = UpToDateSimulation();
    if (detail::Witness* witness = simulation.Watcher()) witness->Sweep(capsule, start, travel, layers);
    simulation.ForEachIn(detail::Swept(box, travel), [&](const Volume& volume) {
        if (!(layers & MaskOf(volume.Layer()))) return;
        // An overlap has no first point of touch, so the hit gets the capsule's middle and a
        // normal against the direction. This also works for a cast of no length. Sheets have no
        // inside and go straight to the sweep.
        const bool overlaps = !volume.IsSheet() && volume.GapTo(capsule, start) == 0;
        nearest.Offer(volume, overlaps ? Hit{&volume.Owner(), middle, -Normalized(direction), 0}
                                       : volume.HitBySweep(capsule, start, travel));
    });
    return nearest.Along(travel.length());
}

void SetLayersCollide(int layer, int otherLayer, bool collide) {
    Simulation::Current().SetLayersCollide(layer, otherLayer, collide);
}

void IgnorePair(Collider& one, Collider& other) {
    Volume* first = Volume::Of(one);
    Volume* second = Volume::Of(other);
    // If either has no volume, nothing is noted for later.
    if (first && second) first->Ignore(*second);
}

}  // namespace wb::physics
