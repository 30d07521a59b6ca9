#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace wb::physics {
class Collider;
}

namespace wb::physics::detail {

class Volume;

/// Remembers which colliders touch or overlap, and tells the listeners what changed from one step to the next.
class Touches {
public:
    /// `normal` points from `second` to `first`. A pair may be noted several times in a step.
    void Note(const Volume& first, const Volume& second, Vec3 point = {}, Vec3 normal = {});

    /// Ends the step. Listeners may change the world in any way.
    void Report();

private:
    struct Touch {
        /// Whether both are still the running colliders that met.
        bool IsIntact() const;

        std::pair<std::uint64_t, std::uint64_t> ids;  // ascending, which makes the order of reports repeatable
        Handle<Collider> first;
        Handle<Collider> second;
        Vec3 point;
        Vec3 normal;
        bool isOverlap = false;
    };

    enum class Change { Began, Held, Ended };

    static bool IsAmong(const Touch& touch, const std::vector<Touch>& sorted);
    static void Tell(const Touch& touch, Change change);

    std::vector<Touch> mBefore;
    std::vector<Touch> mNow;
};

}  // namespace wb::physics::detail
