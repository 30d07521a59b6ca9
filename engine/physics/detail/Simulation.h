#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/Touches.h"

namespace wb {
class Object;
}

namespace wb::physics::detail {

class Link;
class Mover;
class Volume;

/// The run's physical world. Bullet's own world holds only what can push or be pushed; casts and triggers use an index
/// of every collider, which is brought up to date when it is asked.
class Simulation : public Tracked {
public:
    Simulation();
    ~Simulation();

    static Simulation& Current();

    btDiscreteDynamicsWorld& World();
    btDbvt& Index() { return mIndex; }
    std::uint64_t NextId() { return ++mLastId; }

    void Add(Mover& mover);
    void Remove(Mover& mover);
    void Add(Link& link) { mLinks.push_back(&link); }
    void Remove(Link& link) { std::erase(mLinks, &link); }

    /// On the object or its nearest ancestor that has one.
    Mover* MoverAbove(const Object& object) const;
    void WakeAround(const btDbvtVolume& box);

    void NoteStale(Volume& volume) { mStale.push_back(&volume); }
    void ForgetStale(Volume& volume) { std::erase(mStale, &volume); }
    void Flush();

    void SetLayersCollide(int layer, int otherLayer, bool collide);
    bool CanMeet(const Volume& one, const Volume& other) const;

    template <class Visit>
    void ForEachIn(const btDbvtVolume& box, Visit visit) const {
        Visitor<Visit> visitor(visit);
        mIndex.collideTV(mIndex.m_root, box, visitor);
    }

    template <class Visit>
    void ForEachAlong(const btVector3& from, const btVector3& to, Visit visit) const {
        Visitor<Visit> visitor(visit);
        btDbvt::rayTest(mIndex.m_root, from, to, visitor);
    }

private:
    class Dynamics;

    template <class Visit>
    struct Visitor final : btDbvt::ICollide {
        explicit Visitor(Visit& function) : visit(function) {}
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<const Volume*>(leaf->data)); }

        Visit& visit;
    };

    void BeginStep();
    void Step();
    void Interpolate();
    void Review(btPersistentManifold& manifold);
    void FindOverlaps(const Volume& volume, const btVector3& travel);

    std::unique_ptr<Dynamics> mDynamics;
    btDbvt mIndex;
    Touches mTouches;
    std::vector<Mover*> mMovers;  // ancestors first, because placing an object drags its children along
    std::unordered_map<const Object*, Mover*> mMoverOn;
    std::vector<Link*> mLinks;
    std::vector<Volume*> mStale;
    std::array<LayerMask, 32> mIgnoredLayers{};
    std::uint64_t mLastId = 0;
};

}  // namespace wb::physics::detail
