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
class Witness;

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

    /// Whether the simulation ignores what colliders on `layer` and `other` do to each other.
    bool IgnoresLayers(int layer, int other) const { return mIgnoredLayers.at(layer) & MaskOf(other); }

    Witness* Watcher() const { return mWitness; }
    void Watch(Witness* witness) { mWitness = witness; }

    template <class Visit>
    void ForEachIn(const btDbvtVolume& box, const Visit& visit) const {
        if (mIndex.m_root) Descend(*mIndex.m_root, box, visit);
    }

private:
    class Dynamics;

    // Bullet's own walks set up a stack and call virtually, which costs more than a small query itself.
    template <class Visit>
    static void Descend(const btDbvtNode& node, const btDbvtVolume& box, const Visit& visit) {
        if (!Intersect(node.volume, box)) return;
        if (node.isleaf()) return visit(*static_cast<const Volume*>(node.data));
        Descend(*node.childs[1], box, visit);
        Descend(*node.childs[0], box, visit);
    }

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
    Witness* mWitness = nullptr;
};

}  // namespace wb::physics::detail
